<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CCameraInfo</name>
    <message>
        <source>Select Camera</source>
        <translation>Select Camera</translation>
    </message>
    <message>
        <source>&lt;p&gt;Expansion hardware device, and select then cameras one by one to adjust the video settings.&lt;br&gt;								Camera settings are stored in the camera as soon as they are changed.&lt;br&gt;								Exiting this wizard before it is completed will not undo these changes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Expansion hardware device, and select then cameras one by one to adjust the video settings.&lt;br&gt;								Camera settings are stored in the camera as soon as they are changed.&lt;br&gt;								Exiting this wizard before it is completed will not undo these changes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Video settings and preview</source>
        <translation>Video settings and preview</translation>
    </message>
    <message>
        <source>To access the video settings for this camera click the below button.</source>
        <translation>To access the video settings for this camera click the below button.</translation>
    </message>
    <message>
        <source>Open Settings Dialog...</source>
        <translation>Open Settings Dialog...</translation>
    </message>
</context>
<context>
    <name>CRecordSet</name>
    <message>
        <source>&lt;P&gt;&amp;nbsp;&amp;nbsp;Select recording and archiving path for each camera. 								If you select other paths than the current paths of the cameras,&lt;br&gt;								&amp;nbsp;&amp;nbsp;what to do with any existing re cordings when the wizard finishes.&lt;/p&gt;</source>
        <translation>&lt;P&gt;&amp;nbsp;&amp;nbsp;Select recording and archiving path for each camera. 								If you select other paths than the current paths of the cameras,&lt;br&gt;								&amp;nbsp;&amp;nbsp;what to do with any existing re cordings when the wizard finishes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Recording Path</source>
        <translation>Recording Path</translation>
    </message>
    <message>
        <source>Archiving Path</source>
        <translation>Archiving Path</translation>
    </message>
    <message>
        <source>Recording stream</source>
        <translation>Recording stream</translation>
    </message>
    <message>
        <source>Retention Time</source>
        <translation>Retention Time</translation>
    </message>
    <message>
        <source>Template-&gt;</source>
        <translation>Template-&gt;</translation>
    </message>
    <message>
        <source>Apply
Template</source>
        <translation>Apply
Template</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Recording and archiving</source>
        <translation>Recording and archiving</translation>
    </message>
</context>
<context>
    <name>CSetCamera</name>
    <message>
        <source>Configure Video and Recording</source>
        <translation>Configure Video and Recording</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size: 18px;font-weight:bold;&quot;&gt;Configure Video and Recording&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size: 18px;font-weight:bold;&quot;&gt;Configure Video and Recording&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Running this wizard will configure the following&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Video quality&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Online schedule&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Live and recording frame rate&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Record path&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Archived schedules and path&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Retention time (recording storage period)&lt;/p&gt;</source>
        <translation>&lt;p&gt;Running this wizard will configure the following&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Video quality&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Online schedule&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Live and recording frame rate&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Record path&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Archived schedules and path&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Retention time (recording storage period)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CStorageInfo</name>
    <message>
        <source>&lt;P&gt;&amp;nbsp;&amp;nbsp;Select liveand recording frame rate for each camera.&lt;br&gt;								&amp;nbsp;&amp;nbsp;Select pre- and post- recording and length if recording on video motion detection.&lt;/p&gt;</source>
        <translation>&lt;P&gt;&amp;nbsp;&amp;nbsp;Select liveand recording frame rate for each camera.&lt;br&gt;								&amp;nbsp;&amp;nbsp;Select pre- and post- recording and length if recording on video motion detection.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Record on</source>
        <translation>Record on</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Pre-recording</source>
        <translation>Pre-recording</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>Second(s)</translation>
    </message>
    <message>
        <source>Post-recording</source>
        <translation>Post-recording</translation>
    </message>
    <message>
        <source>Template-&gt;</source>
        <translation>Template-&gt;</translation>
    </message>
    <message>
        <source>Apply
Template</source>
        <translation>Apply
Template</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Camera Name</translation>
    </message>
    <message>
        <source>Pre-
recording</source>
        <translation>Pre-
recording</translation>
    </message>
    <message>
        <source>Post-
recording</source>
        <translation>Post-
recording</translation>
    </message>
    <message>
        <source>Live and recording settings</source>
        <translation>Live and recording settings</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CTemplateTables</name>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Apply template on selected cameras:</source>
        <translation>Apply template on selected cameras:</translation>
    </message>
</context>
</TS>
