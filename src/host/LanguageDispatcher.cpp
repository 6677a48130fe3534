#include "host/LanguageDispatcher.h"

#include <QCoreApplication>
#include <QTranslator>

namespace host {

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent) {}

LanguageDispatcher::~LanguageDispatcher() = default; // the translator removes itself

void LanguageDispatcher::setActiveLanguage(int language) {
    if (language < 1 || language > 3)
        language = 1;
    if (language == m_active)
        return;
    m_translator.reset();
    if (language != 1) {
        auto translator = std::make_unique<QTranslator>();
        const QString file = language == 2 ? QStringLiteral(":/i18n/conciliacao_es.qm")
                                           : QStringLiteral(":/i18n/conciliacao_en.qm");
        if (translator->load(file)) {
            QCoreApplication::installTranslator(translator.get());
            m_translator = std::move(translator);
        } else {
            qWarning("Translation %s is missing", qPrintable(file));
        }
    }
    m_active = language;
    Q_EMIT languageChanged(language);
}

} // namespace host
