/*
 * Reads an ordered list of languages from the section headers of a file and installs Qt's
 * translation for the selected one. The order of calls matters: load the file, choose the index,
 * then activate, because a new index does not touch a translator already installed.
 */
#include "host/ToolkitLocalizer.h"

#include "host/QtTranslation.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QTranslator>

#include <algorithm>

namespace host {

namespace {

QString localeOfSection(const QString& section) {
    bool numeric = false;
    const int code = section.toInt(&numeric);
    if (!numeric)
        return section;
    switch (code) {
    case 1046:
        return QStringLiteral("pt_BR");
    case 2070:
        return QStringLiteral("pt_PT");
    case 1034:
    case 3082:
        return QStringLiteral("es");
    case 1033:
    case 2057:
        return QStringLiteral("en");
    // An unknown number is kept as text, so the sections after it keep their positions.
    default:
        return section;
    }
}

} // namespace

ToolkitLocalizer::ToolkitLocalizer(QObject* parent) : QObject(parent) {}

ToolkitLocalizer::~ToolkitLocalizer() = default; // the translator removes itself

bool ToolkitLocalizer::loadFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    static const QRegularExpression sectionLine(QStringLiteral("^\\s*\\[([^\\]]+)\\]"));
    // Cleared only once the file is open; a failed load leaves the earlier list intact.
    m_languages.clear();
    QTextStream in(&file);
    while (!in.atEnd()) {
        const auto match = sectionLine.match(in.readLine());
        if (match.hasMatch())
            m_languages.append(localeOfSection(match.captured(1).trimmed()));
    }
    // The new list may be shorter, so the old index is clamped again.
    setLanguageIndex(m_index);
    return true;
}

void ToolkitLocalizer::setLanguageIndex(int index) {
    // With three languages, 5 becomes 2; with none, the upper bound is max(0, -1) = 0.
    m_index = std::clamp(index, 0, std::max(0, int(m_languages.size()) - 1));
}

QString ToolkitLocalizer::language() const {
    return m_languages.isEmpty() ? QString() : m_languages.at(m_index);
}

void ToolkitLocalizer::setActive(bool active) {
    m_translator.reset();
    if (!active || language().isEmpty())
        return;
    // A null result leaves isActive() false.
    m_translator = installQtTranslation(QLocale(language()));
}

} // namespace host
