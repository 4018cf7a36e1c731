# trov_link_xcb(TARGET)
# What the windows ask of the X server beyond Qt (X11WindowSystem.cpp, HeldKeys.cpp): whether a
# compositing manager runs, whether a key is down, and the window manager hints Qt does not write as
# the forms need. Without XCB's library the windows keep Qt's hints, on X no compositing manager is
# assumed, and a key's release is taken as its coming up. With XCB's XKB library too, the server is
# asked to send a held key's repeats as presses alone; without it, whether a key is down is asked at
# each release, and two presses of a key within one millisecond count as one. A build without
# either library still works, so configuring only warns, naming the Debian package (scripts/setup
# installs both).
function(trov_link_xcb target)
  find_package(X11)
  if(NOT X11_xcb_FOUND)
    message(WARNING "The X server's client library was not found (Debian package libxcb1-dev): the "
                    "windows keep Qt's window manager hints, no compositing manager is assumed and a "
                    "held key's repeats are not told from its presses. scripts/setup installs it.")
    return()
  endif()
  target_compile_definitions(${target} PRIVATE TROV_HAVE_XCB)
  target_link_libraries(${target} PRIVATE X11::xcb)
  # FindX11 looks for the library alone; the header comes with it in the same package.
  find_path(TROV_XCB_XKB_INCLUDE_PATH xcb/xkb.h)
  if(NOT X11_xcb_xkb_FOUND OR NOT TROV_XCB_XKB_INCLUDE_PATH)
    message(WARNING "The X keyboard extension's library libxcb-xkb was not found (Debian package "
                    "libxcb-xkb-dev): a held key's repeats are told from its presses by asking the X "
                    "server at each release whether the key is down, and two presses of a key within "
                    "one millisecond count as one. scripts/setup installs it.")
    return()
  endif()
  target_compile_definitions(${target} PRIVATE TROV_HAVE_XCB_XKB)
  target_link_libraries(${target} PRIVATE X11::xcb_xkb)
endfunction()
