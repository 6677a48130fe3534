#pragma once

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

namespace host {

// The module's interface language: 1 Portuguese (the texts as written),
// 2 Spanish, 3 English. Switching installs every translation of the language
// found under ":/i18n" (each folder compiles its own, named "<name>_es.qm" or
// "<name>_en.qm"; none for Portuguese); Qt then sends LanguageChange to every
// widget, and translated windows retranslate themselves.
class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    explicit LanguageDispatcher(QObject* parent = nullptr);
    ~LanguageDispatcher() override;

    static QStringList languageNames() {
        return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
    }

    int activeLanguage() const { return m_active; }
    // A number outside 1..3 selects Portuguese.
    void setActiveLanguage(int language);

Q_SIGNALS:
    void languageChanged(int language);

private:
    int m_active = 1;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

} // namespace host
