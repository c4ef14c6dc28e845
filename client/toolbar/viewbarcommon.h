#ifndef VIEWBARCOMMON_H
#define VIEWBARCOMMON_H

#include <QObject>
#include <QPushButton>
#include <QString>

#include <array>

class IClientUiElement;
class QBoxLayout;

// What the Live and Playback bars have in common: the image-size group and
// its Normal/Stretch state, the snapshot button, the full-screen group, and
// the command and view-mode notifications they send. Each bar hands in its
// own translated texts and its own slots, so that texts stay in the bar's
// translation context and every button drives the bar's named slot.
class ViewBarCommon
{
public:
    // The group title, then Normal, Stretch, 1x, 2x, 3x.
    using ImageSizeTexts = std::array<QString, 6>;
    template <class Bar>
    using ImageSizeSlots = std::array<void (Bar::*)(), 5>;

    enum GroupSpacing { DefaultSpacing, NoSpacing };

    ViewBarCommon(QWidget* bar, IClientUiElement* element);

    // The five 64 x 64 buttons in one row under the title, then a separator.
    template <class Bar>
    void addImageSize(QBoxLayout* layout, const ImageSizeTexts& texts, GroupSpacing spacing, Bar* bar,
                      const ImageSizeSlots<Bar>& clicked)
    {
        const QList<QPushButton*> buttons = buildImageSize(layout, texts, spacing);
        for (int i = 0; i < buttons.size(); ++i)
            QObject::connect(buttons.at(i), &QPushButton::clicked, bar, clicked.at(i));
    }

    // The 64 x 64 "snapshot_Capture" button, for the bar to place.
    template <class Bar>
    QPushButton* snapshotButton(const QString& text, Bar* bar, void (Bar::*slot)())
    {
        QPushButton* button = buildButton("snapshot_Capture", text);
        QObject::connect(button, &QPushButton::clicked, bar, slot);
        return button;
    }

    // The group with the full-screen button, then a separator.
    template <class Bar>
    void addFullScreen(QBoxLayout* layout, const QString& title, const QString& text, Bar* bar, void (Bar::*slot)())
    {
        QObject::connect(buildFullScreen(layout, title, text), &QPushButton::clicked, bar, slot);
    }

    // Non-zero: Stretch checked, Normal not; zero the reverse.
    void setImageSizeState(int value);

    // Notification 6 with a zeroed command record holding these fields.
    void sendCommand(int command, int layoutCode = 0, int argument = 0, const void* payload = nullptr);
    // Command 1 with the size: 0 normal, 1 stretch, 2 to 4 one to three times.
    void sendImageSize(int size);
    // Notification 31 with the view mode.
    void sendViewMode(int mode);

private:
    QPushButton* buildButton(const char* objectName, const QString& text);
    QList<QPushButton*> buildImageSize(QBoxLayout* layout, const ImageSizeTexts& texts, GroupSpacing spacing);
    QPushButton* buildFullScreen(QBoxLayout* layout, const QString& title, const QString& text);

    QWidget* m_bar;
    IClientUiElement* m_element;
    QPushButton* m_normal = nullptr;
    QPushButton* m_stretch = nullptr;
};

#endif
