#pragma once

#include <QMainWindow>

namespace orvexhost {

class Module;

// The host's main window: a menu that reaches the module's windows, as the
// ERP's menu does. The windows open modeless, so several may be open.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Module& module, QWidget* parent = nullptr);
};

} // namespace orvexhost
