#pragma once

#include <QObject>

class QWidget;

namespace framework {

// How a window treats Enter before the focused control sees it.
struct EnterRule {
    bool memosKeepEnter = false; // multi-line text keeps the key (a line break)
    bool gridsKeepEnter = false; // item views keep the key
    bool movesWithoutFocus = true;
    bool swallowsErrors = false; // a failed exit leaves the focus where it was, silently
};

inline constexpr EnterRule SingleFormEnter{true, true, true, false};
inline constexpr EnterRule FilterEnter{false, false, false, true};
inline constexpr EnterRule EntryGridEnter{false, false, true, false};
inline constexpr EnterRule DetailGridEnter{true, false, true, false};
inline constexpr EnterRule PrintFormEnter{true, false, true, false};

// Enter as Tab for one window: the key moves the focus to the next control,
// except where the rule leaves it to the control. In a table grid that does
// not keep the key, Enter selects the next column (the last wraps to the
// first) and the grid still gets the key. Lives as long as the window.
class EnterAsTab : public QObject {
    Q_OBJECT
public:
    EnterAsTab(QWidget& window, EnterRule rule);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleEnter(QWidget* focused);
    // Whether the control gets Enter itself; a table grid also moves on a column.
    bool leftToControl(QWidget& focused);
    void moveOn();

    QWidget& m_window;
    EnterRule m_rule;
};

} // namespace framework
