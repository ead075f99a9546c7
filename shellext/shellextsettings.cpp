/*
 * Finds the extension's settings by parsing the program's INI text directly, without Qt. The path
 * comes from environment variables, the file is loaded into one string, and each lookup scans that
 * string line by line, then unquotes and converts the matching line's value. Nothing is kept
 * between calls, so an edited file counts from the next call on. Failures are not reported as
 * errors: a step that finds nothing yields empty text, which leads to the default data folder and
 * an extension left on.
 */
#include "shellext/shellextsettings.h"

#include "interop/organization.h"
#include "interop/previewfiles.h"
#include "interop/regularfile.h"
#include "interop/utf16text.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace ShellExt {

namespace {

constexpr char applicationName[] = "hemloomZidididaz";
// Settings files are small; a larger one is read only up to this size.
constexpr std::size_t maxSettingsBytes = 16 * 1024 * 1024;

// Returns a view into the caller's text, valid only as long as that text. Dropping "\r" lets lines
// that end in CRLF parse like the others.
std::string_view trimmed(std::string_view text)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Gives -1 for anything but a hexadecimal digit, which is what ends the \x loop in unescapeValue.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Undoes Qt's quoting of one value: double quotes group text, a backslash
// escapes (C escapes, \x for a UTF-16 unit, octal), an unquoted comma makes
// a list and an unquoted ";" starts a comment.
IniValue unescapeValue(std::string_view raw)
{
    // Plain text arrives as UTF-8 but \x and octal escapes name UTF-16 units, so both are gathered
    // here. Converting back only at the end lets two \x escapes that form a surrogate pair become
    // one character.
    std::u16string units;
    std::string pending; // UTF-8 bytes not yet converted
    const auto flush = [&] {
        units += Interop::utf8ToUtf16(pending);
        pending.clear();
    };
    bool quoted = false;
    bool list = false;
    std::string_view text = trimmed(raw);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && i + 1 < text.size()) {
            // Taking the escaped character here keeps \" from toggling the quotes. A backslash
            // that ends the text has nothing to escape and stays as it is.
            const char e = text[++i];
            switch (e) {
            case 'a': pending += '\a'; break;
            case 'b': pending += '\b'; break;
            case 'f': pending += '\f'; break;
            case 'n': pending += '\n'; break;
            case 'r': pending += '\r'; break;
            case 't': pending += '\t'; break;
            case 'v': pending += '\v'; break;
            case 'x': {
                char32_t unit = 0;
                int digits = 0;
                // Stops after four digits or at the first other character: \xe9 gives 0xe, then
                // 0xe << 4 | 9 = 0xe9.
                while (digits < 4 && i + 1 < text.size() && hexValue(text[i + 1]) >= 0) {
                    unit = unit << 4 | char32_t(hexValue(text[++i]));
                    ++digits;
                }
                // The text before the escape has to be converted first, or the unit would land
                // ahead of it.
                flush();
                units += char16_t(unit);
                break;
            }
            default:
                if (e >= '0' && e <= '7') {
                    char32_t unit = char32_t(e - '0');
                    // Up to three octal digits, counting the one already taken: \101 goes 1, 8,
                    // 65, which is "A".
                    for (int digits = 1; digits < 3 && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '7';
                         ++digits)
                        unit = unit << 3 | char32_t(text[++i] - '0');
                    flush();
                    units += char16_t(unit);
                } else {
                    pending += e; // \\ \" \' \? and anything unknown stand for themselves
                }
            }
        } else if (!quoted && c == ',') {
            list = true;
            pending += c;
        } else if (!quoted && c == ';') {
            break;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            // Blanks outside quotes only count between other characters.
            std::size_t next = i;
            // A run of blanks before a comma or ";" is dropped, any other is kept whole: a b ;
            // note reads as "a b". The index then stops one short because the loop advances it.
            while (next < text.size() && (text[next] == ' ' || text[next] == '\t'))
                ++next;
            if (next < text.size() && text[next] != ',' && text[next] != ';')
                pending += text.substr(i, next - i);
            i = next - 1;
        } else {
            pending += c;
        }
    }
    flush();
    IniValue value{true, Interop::utf16ToUtf8(units)};
    // The value still counts as found when its text is emptied here. "@@" must be tested before
    // the single "@", since it stands for a literal "@" at the start.
    if (list) {
        value.text.clear();
    } else if (value.text.starts_with("@@")) {
        value.text.erase(0, 1);
    } else if (value.text.starts_with("@ByteArray(") && value.text.ends_with(")")) {
        // The prefix has 11 characters and the closing bracket one: "@ByteArray(abc)" has 15, so
        // 15 - 12 = 3 remain.
        value.text = value.text.substr(11, value.text.size() - 12);
    } else if (value.text.starts_with("@")) {
        value.text.clear(); // another type, or an invalid value
    }
    return value;
}

// Relative paths are ignored, both in the variable and in HOME. The result is empty when neither
// is absolute.
std::string environmentFolder(const char *name, const char *homeFallback)
{
    const char *value = std::getenv(name);
    if (value && value[0] == '/')
        return value;
    const char *home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + homeFallback;
    return {};
}

// A file that cannot be opened gives empty text; a read error part way keeps what was read before
// it.
std::string readWholeFile(const std::string &path)
{
    std::string text;
    const Interop::OpenedFile file = Interop::openRegularFile(path);
    if (file.fd < 0)
        return text;
    char buffer[65536];
    while (text.size() < maxSettingsBytes) {
        const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        // Reads may come up short, so the last piece is cut to land exactly on the limit.
        text.append(buffer, std::min(std::size_t(got), maxSettingsBytes - text.size()));
    }
    ::close(file.fd);
    return text;
}

} // namespace

std::string settingsFilePath()
{
    return environmentFolder("XDG_CONFIG_HOME", "/.config") + '/' + Interop::organizationName + '/' + applicationName
        + ".conf";
}

// The first line that matches both section and key decides. Names are compared exactly, case
// included.
IniValue readIniValue(std::string_view iniText, std::string_view section, std::string_view key)
{
    std::string_view currentSection = "General";
    while (!iniText.empty()) {
        const std::size_t end = iniText.find('\n');
        std::string_view line = trimmed(iniText.substr(0, end));
        // The last line may lack a newline; then everything left is consumed, which ends the loop.
        iniText.remove_prefix(end == std::string_view::npos ? iniText.size() : end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            currentSection = line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || currentSection != section || trimmed(line.substr(0, equals)) != key)
            continue;
        return unescapeValue(line.substr(equals + 1));
    }
    return {};
}

bool switchIsOn(std::string_view text)
{
    text = trimmed(text);
    if (text.size() == 4) {
        static constexpr char word[] = "true";
        bool same = true;
        // Setting bit 0x20 lowers an ASCII capital: "T" is 0x54 and becomes 0x74, "t".
        for (std::size_t i = 0; i < 4; ++i)
            same = same && (text[i] | 0x20) == word[i];
        if (same)
            return true;
    }
    // A number, as the program would store one: on unless it is zero.
    const bool negative = !text.empty() && text.front() == '-';
    // Only the characters are examined, so no length of number can overflow: "-1" is on, "-0" and
    // "00" are off, and "1.5" is off because of the point.
    const std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    return digits.find_first_not_of('0') != std::string_view::npos;
}

ShellExtSettings readShellExtSettings()
{
    // Both lookups use this one copy, so they see the same state of the file.
    const std::string text = readWholeFile(settingsFilePath());
    std::string dataFolder = readIniValue(text, "General", "applicationDataPath").text;
    if (dataFolder.empty()) {
        dataFolder = environmentFolder("XDG_DATA_HOME", "/.local/share") + '/' + Interop::organizationName + '/'
            + applicationName;
    }
    ShellExtSettings settings;
    settings.previewsFolder = Interop::previewsFolderPath(dataFolder);
    settings.disabled = switchIsOn(readIniValue(text, "shellext", "disabled").text);
    return settings;
}

} // namespace ShellExt
