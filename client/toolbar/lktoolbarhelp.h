/*
 * Declares a bar with one button, whose slot reports the click through the IClientUiElement base.
 */
#ifndef LKTOOLBARHELP_H
#define LKTOOLBARHELP_H

#include "iclientuielement.h"

#include <QWidget>

// The Help bar: About.
class LkToolBarHelp : public QWidget, public IClientUiElement
{
    Q_OBJECT

public:
    explicit LkToolBarHelp(QWidget* parent = nullptr);
    ~LkToolBarHelp() override;

public slots:
    void onAboutBtnClicked();
};

#endif
