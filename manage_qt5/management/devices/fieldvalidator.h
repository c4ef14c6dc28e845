// Text fields that end in a fixed record field: refuses input whose UTF-8
// form would not fit the field with its terminator.
#ifndef FIELDVALIDATOR_H
#define FIELDVALIDATOR_H

#include <QValidator>

class FieldValidator : public QValidator
{
    Q_OBJECT

public:
    // width: the record field's size in bytes, terminator included.
    FieldValidator(int width, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    int m_width;
};

#endif
