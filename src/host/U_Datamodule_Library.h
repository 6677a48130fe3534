#pragma once

#include "db/Database.h"
#include "host/LanguageDispatcher.h"
#include "host/ToolkitLocalizer.h"

#include <QObject>

#include <memory>

class QTranslator;

namespace host {

// The library's one data module: the database Data_Base through which every
// query of the module runs, the language dispatcher and Qt's own texts.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* parent = nullptr);
    ~TDataModule_Library() override;

    db::Database* Database1 = nullptr; // "Data_Base"
    LanguageDispatcher* siLangDispatcher_Main = nullptr;
    ToolkitLocalizer* cxLocalizer = nullptr;

    // Loads the toolkit translation file when the installation has one.
    void DataModuleCreate();
    // After an own connect only (binding the host's handle skips it): role,
    // session formats, then the company of DEFAULT COMPANY (1 by default).
    void Database1AfterConnect(db::Database& database);
    // A lost host connection opened again: the session's formats and
    // company, as the host had set them, come back; the host's rights stay.
    void Database1AfterReconnect(db::Database& database);

    // "traducaodevexpress.ini" beside the host executable.
    static QString localizerPath();

private:
    // Qt's own texts follow the session's language unless the translation
    // file chose theirs.
    void followLanguage(int language);

    std::unique_ptr<QTranslator> m_qtTexts;
};

// Created at load, freed by LibExit.
extern TDataModule_Library* DataModule_Library;

} // namespace host
