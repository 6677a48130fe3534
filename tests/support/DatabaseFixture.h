#pragma once

#include "TestConnection.h"

#include "db/Database.h"

#include <QSqlQuery>

#include <memory>

// A fresh database of the backend of ORVEX_TEST_BACKEND for a whole test
// class, with the module's connection ("Data_Base") bound to it. Opened in
// initTestCase through ORVEX_OPEN_TEST_DB, which skips or fails the test;
// the set-up's own statements go through query().
class DatabaseFixture {
public:
    std::unique_ptr<TestConnection> connection;
    std::unique_ptr<db::Database> dataBase;

    QSqlQuery query() const { return QSqlQuery(connection->database()); }
    void close() {
        dataBase.reset();
        connection.reset();
    }
};

#define ORVEX_OPEN_TEST_DB(fixture)                                                                \
    do {                                                                                           \
        (fixture).connection = std::make_unique<TestConnection>();                                 \
        ORVEX_CREATE_TEST_DB(*(fixture).connection);                                               \
        (fixture).dataBase = (fixture).connection->bindDataBase();                                 \
    } while (false)
