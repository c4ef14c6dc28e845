#ifndef ICHILD_H
#define ICHILD_H

#include "iclientuielement.h"

// A child window of the play view: a client element the view lays out.
class LKPLAYVIEW_EXPORT IChild : public IClientUiElement
{
public:
    IChild();
    ~IChild() override;
};

#endif
