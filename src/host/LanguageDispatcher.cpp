/*
 * Swaps the set of installed translators when the interface language changes, then announces the
 * new language. The object owns the translators, and destroying one also uninstalls it.
 */
#include "host/LanguageDispatcher.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QTranslator>

namespace host {

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent) {}

LanguageDispatcher::~LanguageDispatcher() = default; // translators remove themselves

void LanguageDispatcher::setActiveLanguage(int language) {
    if (language < 1 || language > 3)
        language = 1;
    // Language 1 is active from the start, so selecting it first emits no signal.
    if (language == m_active)
        return;
    m_translators.clear();
    if (language != 1) {
        const QString suffix = language == 2 ? QStringLiteral("_es.qm") : QStringLiteral("_en.qm");
        QDirIterator files(QStringLiteral(":/i18n"), {QLatin1Char('*') + suffix}, QDir::Files);
        while (files.hasNext()) {
            const QString file = files.next();
            auto translator = std::make_unique<QTranslator>();
            if (!translator->load(file)) {
                // An unreadable file is skipped; the language still becomes active with whatever
                // else loaded.
                qWarning("Translation %s is unreadable", qPrintable(file));
                continue;
            }
            QCoreApplication::installTranslator(translator.get());
            m_translators.push_back(std::move(translator));
        }
        if (m_translators.empty())
            qWarning("No translation for language %d", language);
    }
    // Stored before the signal so that slots calling activeLanguage() read the new value.
    m_active = language;
    Q_EMIT languageChanged(language);
}

} // namespace host
