#pragma once

#include <QLineEdit>

#include <functional>

// Single-line edit for numbers with a fixed count of decimals: plain text
// while focused, formatted (thousands separators) when not, a key filter
// that only lets a well-formed number be typed, and an optional range that
// keeps the focus while the value is outside it.
class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget* parent = nullptr);

    Qt::Alignment Alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    int Decimals() const { return m_decimals; }
    void setDecimals(int decimals);
    double MaxValue() const { return m_maxValue; }
    void setMaxValue(double value) { m_maxValue = value; }
    double MinValue() const { return m_minValue; }
    void setMinValue(double value) { m_minValue = value; }
    bool ShowSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool on);

    double Value() const;
    void setValue(double value);

    // Called when the focus would leave with the value out of range; when
    // unset, the control beeps.
    std::function<void(TNumEdit*)> OnOutOfRange;
    // The owner's key-press handler runs before the filter and may change
    // the character or drop it (set it to a null QChar).
    std::function<void(QChar&)> OnKeyPress;

    // The text shown when the control does not have the focus.
    QString displayText() const;

Q_SIGNALS:
    void beeped(); // every refusal, so that tests can observe it

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QChar decimalSeparator() const;
    QString fixedText(double value) const;
    bool outOfRange() const;
    bool allSelected() const;
    void beep();
    // Applies the filter; returns false when the character is dropped.
    bool filter(QChar& c);

    Qt::Alignment m_alignment = Qt::AlignRight;
    int m_decimals = 2;
    double m_maxValue = 0;
    double m_minValue = 0;
    bool m_showSeparator = true;
    bool m_selectOnClick = false;
};
