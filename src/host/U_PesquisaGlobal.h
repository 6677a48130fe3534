#pragma once

#include <QDialog>

namespace host {

// The library's global lookup dialogs; the lookup itself lives in the
// framework's dialogs, these are the instances the library owns.
class TF_PesquisaGlobal : public QDialog {
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr) : QDialog(parent) {}
};
class TF_PesquisaGlobal2 : public QDialog {
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr) : QDialog(parent) {}
};
class TF_PesquisaGlobal5 : public QDialog {
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr) : QDialog(parent) {}
};
class TF_PesquisaGlobal5Report : public QDialog {
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr) : QDialog(parent) {}
};

// Created at load; LibExit frees all but the report lookup, which lives
// until unload.
extern TF_PesquisaGlobal* F_PesquisaGlobal;
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

} // namespace host
