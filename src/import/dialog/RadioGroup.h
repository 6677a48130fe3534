#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace importdialog {

// A titled group of radio buttons, one per item, chosen by index. Each
// button is named after the group and its index ("RadioGroup1_2").
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& name, const QString& title, const QStringList& items,
               QWidget* parent = nullptr);

    int itemIndex() const; // -1 when none is checked
    void setItemIndex(int index);
    QRadioButton* button(int index) const;

Q_SIGNALS:
    // A click of the user, not a change made by setItemIndex.
    void clicked(int index);

private:
    QButtonGroup* m_buttons = nullptr;
};

} // namespace importdialog
