#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class QTranslator;

namespace host {

// Qt's own texts (standard dialogs, context menus, date pickers) in the
// language an installation picks with "traducaodevexpress.ini" beside the host
// executable. The file is a list of language sections in order, position 0
// first; keys inside the sections are ignored, since Qt's own translations
// carry the texts:
//
//   ; traducaodevexpress.ini
//   [pt_BR]
//   [es]
//   [en]
//
// A section is named by a Qt locale name ("es", "pt_BR") or by a Windows
// language code as older files have them ("1046", "3082", "1033").
class ToolkitLocalizer : public QObject {
    Q_OBJECT
public:
    explicit ToolkitLocalizer(QObject* parent = nullptr);
    ~ToolkitLocalizer() override;

    // Reads the languages of the file; false when it cannot be read.
    bool loadFromFile(const QString& path);
    QStringList languages() const { return m_languages; }

    // Clamped to the languages the file holds.
    void setLanguageIndex(int index);
    int languageIndex() const { return m_index; }
    QString language() const;

    // Installs Qt's translation for the selected language; stays inactive
    // when Qt has none for it.
    void setActive(bool active);
    bool isActive() const { return m_translator != nullptr; }

private:
    QStringList m_languages;
    int m_index = 0;
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace host
