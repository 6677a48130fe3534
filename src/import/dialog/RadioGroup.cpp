/*
 * Builds one radio button per caption and uses the caption's position as its id in the button
 * group, so choosing, reading and finding a button work by the same index.
 */
#include "import/dialog/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace importdialog {

RadioGroup::RadioGroup(const QString& name, const QString& title, const QStringList& items,
                       QWidget* parent)
    : QGroupBox(title, parent), m_buttons(new QButtonGroup(this)) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        button->setObjectName(name + QLatin1Char('_') + QString::number(i));
        m_buttons->addButton(button, i);
        layout->addWidget(button);
    }
    layout->addStretch();
    // idClicked comes from clicks alone, which keeps setItemIndex silent.
    connect(m_buttons, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
}

int RadioGroup::itemIndex() const {
    return m_buttons->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    // An index with no button gives null, and the current choice stays.
    if (QAbstractButton* b = m_buttons->button(index))
        b->setChecked(true);
}

QRadioButton* RadioGroup::button(int index) const {
    return qobject_cast<QRadioButton*>(m_buttons->button(index));
}

} // namespace importdialog
