#ifndef RAPIDSPINBOX_H
#define RAPIDSPINBOX_H

#include <QSpinBox>
#include <QString>
#include <QValidator>

// A spin box for counter values: its text is plain ASCII digits in every
// locale (no group separators, no native digits), as the machine prints
// them, and it reports only finished values (keyboard tracking off).
class RapidSpinbox : public QSpinBox
{
    Q_OBJECT
public:
    explicit RapidSpinbox(QWidget* parent = nullptr);
    ~RapidSpinbox() override;

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    // The text without prefix, suffix and surrounding spaces.
    QString bareText(const QString& text) const;
};

#endif
