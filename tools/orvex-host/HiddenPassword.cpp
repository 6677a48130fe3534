#include "HiddenPassword.h"

#include <cctype>
#include <cstring>
#include <string_view>

namespace orvexhost {

namespace {

void blank(char* text, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
        text[i] = 'x';
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// postgresql://user:PASSWORD@host/db?password=PASSWORD&...
void blankUri(char* text, std::size_t start) {
    const std::string_view s(text);
    std::size_t end = s.find_first_of("/?", start);
    if (end == std::string_view::npos)
        end = s.size();
    const std::size_t at = s.rfind('@', end == 0 ? 0 : end - 1);
    if (at != std::string_view::npos && at >= start) {
        const std::size_t colon = s.find(':', start);
        if (colon < at)
            blank(text, colon + 1, at);
    }
    std::size_t item = s.find('?', start);
    while (item != std::string_view::npos) {
        ++item;
        std::size_t next = s.find('&', item);
        const std::size_t stop = next == std::string_view::npos ? s.size() : next;
        if (startsWith(s.substr(item, stop - item), "password="))
            blank(text, item + 9, stop);
        item = next;
    }
}

// libpq's key = value pairs; a value bare or in single quotes, a backslash
// escaping the next character.
void blankKeywords(char* text) {
    const std::size_t n = std::strlen(text);
    std::size_t i = 0;
    auto skipSpaces = [&] {
        while (i < n && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
    };
    while (true) {
        skipSpaces();
        const std::size_t keyStart = i;
        while (i < n && text[i] != '=' && !std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        const std::string_view key(text + keyStart, i - keyStart);
        skipSpaces();
        if (i >= n || text[i] != '=')
            return;
        ++i;
        skipSpaces();
        const bool quoted = i < n && text[i] == '\'';
        if (quoted)
            ++i;
        const std::size_t valueStart = i;
        while (i < n &&
               (quoted ? text[i] != '\'' : !std::isspace(static_cast<unsigned char>(text[i])))) {
            if (text[i] == '\\' && i + 1 < n)
                ++i;
            ++i;
        }
        if (key == "password")
            blank(text, valueStart, i);
        if (quoted && i < n)
            ++i;
    }
}

} // namespace

void blankPassword(char* text) {
    const std::string_view s(text);
    for (const std::string_view scheme : {"postgresql://", "postgres://"}) {
        if (startsWith(s, scheme))
            return blankUri(text, scheme.size());
    }
    if (!startsWith(s, "sqlite:") && s.find('=') != std::string_view::npos)
        blankKeywords(text);
}

void hidePasswordArgument(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--db") == 0 && i + 1 < argc)
            blankPassword(argv[i + 1]);
        else if (std::strncmp(argv[i], "--db=", 5) == 0)
            blankPassword(argv[i] + 5);
    }
}

} // namespace orvexhost
