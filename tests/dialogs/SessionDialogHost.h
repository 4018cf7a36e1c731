/*
 * Wraps a DeviceSession held by reference and answers each DialogHost call either by forwarding it
 * to that session or with a fixed do-nothing result. Only DisconnectLink does both: it also counts
 * each call in `disconnects`. Channel, window and reset operations touch nothing, so dialogs
 * driven through this host change only what the session itself holds.
 */
#pragma once
// The dialogs' host over a real device session, as the main window provides it: sending, the
// link, the send queue of the open transport and the preset store and recall; the rest is recorded
// or ignored.

#include "dialogs/DialogHost.h"
#include "mainwindow/DeviceSession.h"

#include <string>

class SessionDialogHost : public DialogHost {
public:
    // Only the reference is kept, so the session must outlive this host.
    explicit SessionDialogHost(DeviceSession &session) : session_(session) {}

    QString GetLangText(const QString &key) const override { return session_.GetLangText(key); }
    std::string WideToAnsi(const QString &text) const override
    {
        // The UTF-16 text goes through the session's static converter; the result is rebuilt from
        // its data pointer, so it ends at the first zero byte.
        return DeviceSession::WideToAnsi(text.toStdU16String()).data();
    }
    int GetDeviceId() const override { return session_.GetDeviceId(); }
    bool IsControlsUpdating() const override { return session_.IsControlsUpdating(); }
    void SendCommand(const LCmd &command, std::uint8_t keepDuplicates, std::uint8_t framed) override
    {
        session_.SendCommand(command, keepDuplicates, framed);
    }
    bool IsCommandWaiting(std::uint8_t command) const override { return session_.IsCommandWaiting(command); }
    void SetCloseAllowed(std::uint8_t value) override { session_.SetCloseAllowed(value); }
    void CloseMainWindow() override {}
    bool IsConnected() const override { return session_.IsConnected(); }
    void DisconnectLink() override
    {
        // Counted before forwarding, so a test sees each request from a dialog even when the
        // session has no link to close.
        ++disconnects;
        session_.DisconnectLink();
    }
    void SetDeviceId(int id) override { session_.SetDeviceId(id); }
    std::uint32_t GetIpAddress() const override { return session_.GetIpAddress(); }
    void SetIpAddress(std::uint32_t address) override { session_.SetIpAddress(address); }
    void SetAutoIpSetting(int value) override { session_.SetAutoIpSetting(value); }
    void SetClientAddress(const std::string &) override {}
    void StorePreset(int index, const std::string &name) override { session_.StorePreset(index, name); }
    void RecallPreset(int index) override { session_.RecallPreset(index); }
    void SetStepValue(int value) override { session_.SetStepValue(value); }
    void StartFactoryReset() override {}
    void SendPeqReset(int) override {}
    // Every channel reads as eight zero bytes, a fixed-width name with no characters.
    std::string GetChannelName(int) const override { return std::string(8, '\0'); }
    void SetChannelName(int, const std::string &) override {}
    void CopyChannel(int, int, bool) override {}
    int GetChannelLinkMask(int) const override { return 0; }
    void SetChannelLink(int, int) override {}
    void SetChannelButtonCaption(int, int) override {}
    void SetOverlayButtonsVisible(int, bool) override {}
    void ReloadAllParameters() override {}
    void ShowGainPage() override {}

    // Public so tests can read how many times a dialog asked to drop the link.
    int disconnects = 0;

private:
    DeviceSession &session_;
};
