// Digits only, never above the top: a number past it cannot be typed at all
// (Qt's own integer validator lets it through as "intermediate"). An empty
// text is fixed up to "0" so that the edit still finishes and its owner can
// apply its own rule to the value.
#ifndef BOUNDEDINTVALIDATOR_H
#define BOUNDEDINTVALIDATOR_H

#include <QValidator>

class BoundedIntValidator : public QValidator
{
    Q_OBJECT

public:
    BoundedIntValidator(int top, QObject* parent);

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

    int top() const { return m_top; }

private:
    int m_top;
};

#endif
