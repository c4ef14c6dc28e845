// Port fields: 1 to 65535, and nothing else can be typed (an empty field is
// Intermediate, so it has no acceptable input).
#ifndef PORTVALIDATOR_H
#define PORTVALIDATOR_H

#include <QIntValidator>

class PortValidator : public QIntValidator
{
    Q_OBJECT

public:
    explicit PortValidator(QObject* parent);
    State validate(QString& input, int& pos) const override;
};

#endif
