/*
 * Declares a bar without state, whose slots each report one command through the IClientUiElement
 * base.
 */
#ifndef LKTOOLBARADMIN_H
#define LKTOOLBARADMIN_H

#include "iclientuielement.h"

#include <QWidget>

// The Administration bar: downloads, views and system options.
class LkToolBarAdmin : public QWidget, public IClientUiElement
{
    Q_OBJECT

public:
    explicit LkToolBarAdmin(QWidget* parent = nullptr);
    ~LkToolBarAdmin() override;

public slots:
    void btn_Video_Downloads_Clicked();
    void btn_Alarm_List_Clicked();
    void btn_Settings_Views_Clicked();
    void btn_Settings_Options_Clicked();

private:
    void build();
    // Shared by the slots; fills in the command number and nothing else.
    void sendCommand(int command);
};

#endif
