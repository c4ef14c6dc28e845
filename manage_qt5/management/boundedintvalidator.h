// An integer validator that refuses a number above its top as it is typed
// (QIntValidator only refuses texts with more digits than the top has).
#ifndef BOUNDEDINTVALIDATOR_H
#define BOUNDEDINTVALIDATOR_H

#include <QValidator>

class CBoundedIntValidator : public QValidator
{
    Q_OBJECT

public:
    CBoundedIntValidator(int bottom, int top, QObject* parent = nullptr);

    int bottom() const { return m_bottom; }
    int top() const { return m_top; }
    void setRange(int bottom, int top);

    // Digits only; empty and below-bottom texts are Intermediate so that the
    // owner's editing-finished check can turn them into a value.
    State validate(QString& input, int& pos) const override;
    // Empty or below-bottom text becomes the bottom, so that editing can finish.
    void fixup(QString& input) const override;

private:
    int m_bottom;
    int m_top;
};

#endif
