// The holders of the precompiled headers compile this file only to have a target to build them for.
