#pragma once

#include <string>
#include <string_view>

namespace ShellExt {

// What the extension takes from the program's settings, read anew on every
// call: nothing is cached.
struct ShellExtSettings
{
    std::string previewsFolder; // always ends with "/"
    bool disabled = false; // the user's switch "shellext/disabled"
};

// Reads the program's settings file ($XDG_CONFIG_HOME/Hemloom/
// hemloomZidididaz.conf, the INI file Qt keeps). A missing or unreadable
// file gives the defaults: the program's default data folder, switched on.
ShellExtSettings readShellExtSettings();

// The settings file's path.
std::string settingsFilePath();

// One value of an INI file in Qt's notation, or nothing when the section or
// key is missing: `section` is "General" for keys outside any group. The
// value is unquoted and unescaped; a list (an unquoted comma) or a value of
// another type reads as empty, as it would through Qt.
struct IniValue
{
    bool found = false;
    std::string text;
};
IniValue readIniValue(std::string_view iniText, std::string_view section, std::string_view key);

// The switch's rule: "true" in any case and non-zero numbers turn the
// extension off; everything else leaves it on.
bool switchIsOn(std::string_view text);

} // namespace ShellExt
