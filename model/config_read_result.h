#pragma once
// How a configuration file read ended. readFileFinished() is emitted for
// Loaded and Failed alike, so its receivers ask the object which it was.

enum class ConfigReadResult {
    Loaded, // the file replaced the configuration
    Failed, // bad or unreadable file: the failure message, nothing changed
    Refused, // oldest format or misaligned record: a warning, nothing changed, no signal
};
