<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AlarmModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Processing Status</source>
        <translation>Processing Status</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>Alarm Type</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Alarm Time</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Motion detection</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>Video loss</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>Alarm input</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>Disk error</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Alarm %1</translation>
    </message>
    <message>
        <source>Unsettled</source>
        <translation>Unsettled</translation>
    </message>
    <message>
        <source>Settled</source>
        <translation>Settled</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Mistake</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
</context>
<context>
    <name>AlarmProcessWidget</name>
    <message>
        <source>Alarm Process</source>
        <translation>Alarm Process</translation>
    </message>
    <message>
        <source>Settled</source>
        <translation>Settled</translation>
    </message>
    <message>
        <source>Unsettled</source>
        <translation>Unsettled</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Mistake</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Process Idea</source>
        <translation>Process Idea</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>Callapse</source>
        <translation>Collapse</translation>
    </message>
</context>
<context>
    <name>Alertdesk</name>
    <message>
        <source>Show Linkage Window</source>
        <translation>Show Linkage Window</translation>
    </message>
    <message>
        <source>Show Suspension Window</source>
        <translation>Show Suspension Window</translation>
    </message>
    <message>
        <source>Pause Refreshing</source>
        <translation>Pause Refreshing</translation>
    </message>
    <message>
        <source>Unsettled/Settled</source>
        <translation>Unsettled/Settled</translation>
    </message>
</context>
<context>
    <name>LkToolBar</name>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>LkToolBarAdmin</name>
    <message>
        <source>Video</source>
        <translation>Cameras</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Views</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>LkToolBarHelp</name>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>LkToolBarLive</name>
    <message>
        <source>View Option</source>
        <translation>View Option</translation>
    </message>
    <message>
        <source>Carousel</source>
        <translation>Carousel</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Image Size</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1x</translation>
    </message>
    <message>
        <source>2x</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>3x</source>
        <translation>3x</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s)</source>
        <translation>
            <numerusform>%n camera</numerusform>
            <numerusform>%n cameras</numerusform>
        </translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Cameras</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>CloseAll</source>
        <translation>Close All</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Far focus</source>
        <translation>Far focus</translation>
    </message>
    <message>
        <source>Near focus</source>
        <translation>Near focus</translation>
    </message>
    <message>
        <source>Iris close</source>
        <translation>Iris close</translation>
    </message>
    <message>
        <source>Iris open</source>
        <translation>Iris open</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>OpenAll</source>
        <translation>Open All</translation>
    </message>
</context>
<context>
    <name>LkToolBarRecorded</name>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Image Size</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1x</translation>
    </message>
    <message>
        <source>2x</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>3x</source>
        <translation>3x</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Search Options</source>
        <translation>Search Options</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>Full Screen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Orvel Lookout</source>
        <translation>Orvel Lookout</translation>
    </message>
    <message>
        <source>View %1</source>
        <translation>View %1</translation>
    </message>
    <message>
        <source>View %1: no camera</source>
        <translation>View %1: no camera</translation>
    </message>
    <message>
        <source>No notification yet.</source>
        <translation>No notification yet.</translation>
    </message>
    <message>
        <source>&amp;Client</source>
        <translation>&amp;Client</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Restart</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Orvel Lookout - %1</source>
        <translation>Orvel Lookout - %1</translation>
    </message>
    <message>
        <source>Export requested</source>
        <translation>Export requested</translation>
    </message>
    <message>
        <source>Tab changed to %1</source>
        <translation>Tab changed to %1</translation>
    </message>
    <message>
        <source>Tab changed</source>
        <translation>Tab changed</translation>
    </message>
    <message>
        <source>View mode: carousel</source>
        <translation>View mode: carousel</translation>
    </message>
    <message>
        <source>View mode: full screen</source>
        <translation>View mode: full screen</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>View mode</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>PTZ %1 pressed at speed %2</source>
        <translation>PTZ %1 pressed at speed %2</translation>
    </message>
    <message>
        <source>PTZ %1 released at speed %2</source>
        <translation>PTZ %1 released at speed %2</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Command 1: image size %1</source>
        <translation>Command 1: image size %1</translation>
    </message>
    <message>
        <source>Command 2: layout %1</source>
        <translation>Command 2: layout %1</translation>
    </message>
    <message>
        <source>Command 12: go to %1</source>
        <translation>Command 12: go to %1</translation>
    </message>
    <message>
        <source>Command %1</source>
        <translation>Command %1</translation>
    </message>
    <message>
        <source>Notification %1</source>
        <translation>Notification %1</translation>
    </message>
</context>
<context>
    <name>VideoWnd</name>
    <message>
        <source>The camera is switched off</source>
        <translation>The camera is switched off</translation>
    </message>
    <message>
        <source>No video (%1)</source>
        <translation>No video (%1)</translation>
    </message>
    <message>
        <source>Live view</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>Live view - %1</source>
        <translation>Live view - %1</translation>
    </message>
</context>
</TS>
