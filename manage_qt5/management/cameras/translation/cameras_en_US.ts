<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CAllStorageSet</name>
    <message>
        <source>Recording and Storage Properties</source>
        <translation>Recording and Storage Properties</translation>
    </message>
    <message>
        <source>Recording and Archiving Paths</source>
        <translation>Recording and Archiving Paths</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Video Recording</translation>
    </message>
    <message>
        <source>Storage Information</source>
        <translation>Storage Information</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
</context>
<context>
    <name>CCameraDelegate</name>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>CCameraProperties</name>
    <message>
        <source>Camera Properties</source>
        <translation>Camera Properties</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>General settings</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Recording settings</translation>
    </message>
    <message>
        <source>Recording and Archiving Paths</source>
        <translation>Recording and Archiving Paths</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>The folder name is too long to be stored: %1</source>
        <translation>The folder name is too long to be stored: %1</translation>
    </message>
</context>
<context>
    <name>CCameraSet</name>
    <message>
        <source>Camera Settings Summary:</source>
        <translation>Camera Settings Summary:</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Camera Name</translation>
    </message>
    <message>
        <source>Record On</source>
        <translation>Record On</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Retention Time</source>
        <translation>Retention Time</translation>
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
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>You have made changes to the configuration. Save the changes to apply them to the system?</source>
        <translation>You have made changes to the configuration. Save the changes to apply them to the system?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The folder name is too long to be stored: %1</source>
        <translation>The folder name is too long to be stored: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Database error modify storage failure!</source>
        <translation>Database error modify storage failure!</translation>
    </message>
    <message>
        <source>Server error, restart the server!</source>
        <translation>Server error, restart the server!</translation>
    </message>
    <message>
        <source>Connect to the database fails</source>
        <translation>Connect to the database fails</translation>
    </message>
    <message>
        <source>The stored settings could not be read.</source>
        <translation>The stored settings could not be read.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Nothing was saved.</translation>
    </message>
    <message>
        <source>No recording settings are stored for this camera.</source>
        <translation>No recording settings are stored for this camera.</translation>
    </message>
</context>
<context>
    <name>CCameraStorageInfo</name>
    <message>
        <source>Camera Summary:</source>
        <translation>Camera Summary:</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Camera Name</translation>
    </message>
    <message>
        <source>Record On</source>
        <translation>Record On</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Retention Time</source>
        <translation>Retention Time</translation>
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
        <source>Storage Usage Summary:</source>
        <translation>Storage Usage Summary:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Drive
Size</source>
        <translation>Drive
Size</translation>
    </message>
    <message>
        <source>Other
Data</source>
        <translation>Other
Data</translation>
    </message>
    <message>
        <source>Free
Space</source>
        <translation>Free
Space</translation>
    </message>
    <message>
        <source>Legend:</source>
        <translation>Legend:</translation>
    </message>
    <message>
        <source>Free space</source>
        <translation>Free space</translation>
    </message>
    <message>
        <source>Other space</source>
        <translation>Other space</translation>
    </message>
    <message>
        <source>Archiving Times</source>
        <translation>Archiving Times</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>You can only set maximum 5!</source>
        <translation>You can only set maximum 5!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This operation will consume a lot of computer resources, please exercise caution</source>
        <translation>This operation will consume a lot of computer resources, please exercise caution</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The minimum interval of 3 hours</source>
        <translation>The minimum interval of 3 hours</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>You have made changes to the configuration. Save the changes to apply them to the system?</source>
        <translation>You have made changes to the configuration. Save the changes to apply them to the system?</translation>
    </message>
    <message>
        <source>The folder name is too long to be stored: %1</source>
        <translation>The folder name is too long to be stored: %1</translation>
    </message>
    <message>
        <source>Database error, </source>
        <translation>Database error, </translation>
    </message>
    <message>
        <source>modify storage </source>
        <translation>modify storage </translation>
    </message>
    <message>
        <source>,delete Archive </source>
        <translation>,delete Archive </translation>
    </message>
    <message>
        <source>,add Archive </source>
        <translation>,add Archive </translation>
    </message>
    <message>
        <source>failure!</source>
        <translation>failure!</translation>
    </message>
    <message>
        <source>Server error, restart the server!</source>
        <translation>Server error, restart the server!</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Nothing was saved.</translation>
    </message>
    <message>
        <source>Connect to the database fails</source>
        <translation>Connect to the database fails</translation>
    </message>
    <message>
        <source>The stored settings could not be read.</source>
        <translation>The stored settings could not be read.</translation>
    </message>
</context>
<context>
    <name>CCameraStorageModel</name>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Template-&gt;</source>
        <translation>Template-&gt;</translation>
    </message>
</context>
<context>
    <name>CGeneral</name>
    <message>
        <source>General camera settings</source>
        <translation>General camera settings</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Enabled:</translation>
    </message>
    <message>
        <source>Camera name:</source>
        <translation>Camera name:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>Name already exists, modify the invalid!</source>
        <translation>Name already exists, modify the invalid!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Have exceeded the maximum number of channels supported, please disable other channels</source>
        <translation>Have exceeded the maximum number of channels supported, please disable other channels</translation>
    </message>
    <message>
        <source>Database error, the name cannot be checked!</source>
        <translation>Database error, the name cannot be checked!</translation>
    </message>
</context>
<context>
    <name>CHardInfo</name>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Drive
Size</source>
        <translation>Drive
Size</translation>
    </message>
    <message>
        <source>Other
Data</source>
        <translation>Other
Data</translation>
    </message>
    <message>
        <source>Free
Space</source>
        <translation>Free
Space</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Free space</source>
        <translation>Free space</translation>
    </message>
    <message>
        <source>Other space</source>
        <translation>Other space</translation>
    </message>
    <message>
        <source>Storage information</source>
        <translation>Storage information</translation>
    </message>
    <message>
        <source>Drive Size - %1 GB</source>
        <translation>Drive Size - %1 GB</translation>
    </message>
</context>
<context>
    <name>CRADelegate</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>CRAModel</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>CRAPathSet</name>
    <message>
        <source>Recording settings</source>
        <translation>Recording settings</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Delete Record</translation>
    </message>
    <message>
        <source>Delete Archives</source>
        <translation>Delete Archives</translation>
    </message>
    <message>
        <source>Retention time:</source>
        <translation>Retention time:</translation>
    </message>
    <message>
        <source>Recording path:</source>
        <translation>Recording path:</translation>
    </message>
    <message>
        <source>Archiving path:</source>
        <translation>Archiving path:</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Select Folder</translation>
    </message>
    <message>
        <source>It is recording or file does not exist, part delete failed</source>
        <translation>It is recording or file does not exist, part delete failed</translation>
    </message>
    <message>
        <source>It is Archiving or file does not exist, part delete failed</source>
        <translation>It is Archiving or file does not exist, part delete failed</translation>
    </message>
    <message>
        <source>This operation is not reversible, confirm the deletion?</source>
        <translation>This operation is not reversible, confirm the deletion?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>CRecordAndArchive</name>
    <message>
        <source>Template-&gt;</source>
        <translation>Template-&gt;</translation>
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
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
</context>
<context>
    <name>CRecordProperties</name>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Recording settings</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>Conditionally</source>
        <translation>Conditionally</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Motion detection</translation>
    </message>
    <message>
        <source>Timer recording</source>
        <translation>Timer recording</translation>
    </message>
    <message>
        <source>Enable pre-recording</source>
        <translation>Enable pre-recording</translation>
    </message>
    <message>
        <source>enable post-recording</source>
        <translation>enable post-recording</translation>
    </message>
    <message numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>second</numerusform>
            <numerusform>seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>CVRDelegate</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>CVRModel</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>CVideoRecord</name>
    <message>
        <source>Template-&gt;</source>
        <translation>Template-&gt;</translation>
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
        <source>Pre-
recording</source>
        <translation>Pre-
recording</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>Second(s)</translation>
    </message>
    <message>
        <source>Post-
recording</source>
        <translation>Post-
recording</translation>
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
        <source>Video recording</source>
        <translation>Video recording</translation>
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
    <name>CVideoRecordModel</name>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>CameraPropertiesRules</name>
    <message>
        <source>Database error </source>
        <translation>Database error </translation>
    </message>
    <message>
        <source>Database error modify storage failure!</source>
        <translation>Database error modify storage failure!</translation>
    </message>
    <message>
        <source>,modify storage</source>
        <translation>,modify storage</translation>
    </message>
    <message>
        <source>,modify device device</source>
        <translation>,modify device device</translation>
    </message>
    <message>
        <source> failure!</source>
        <translation> failure!</translation>
    </message>
    <message>
        <source>Server error, restart the server!</source>
        <translation>Server error, restart the server!</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Nothing was saved.</translation>
    </message>
</context>
<context>
    <name>CameraRecords</name>
    <message>
        <source>ALWAYS</source>
        <translation>ALWAYS</translation>
    </message>
</context>
<context>
    <name>CameraTexts</name>
    <message>
        <source>Always</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Motion detection</translation>
    </message>
    <message>
        <source>Timer recording</source>
        <translation>Timer recording</translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation>Main stream</translation>
    </message>
    <message>
        <source>Sub stream</source>
        <translation>Sub stream</translation>
    </message>
    <message>
        <source>Third stream</source>
        <translation>Third stream</translation>
    </message>
    <message numerus="yes">
        <source>Day(s)</source>
        <translation>
            <numerusform>Day</numerusform>
            <numerusform>Days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hour(s)</source>
        <translation>
            <numerusform>Hour</numerusform>
            <numerusform>Hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minute(s)</source>
        <translation>
            <numerusform>Minute</numerusform>
            <numerusform>Minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Day(s)</source>
        <translation>
            <numerusform>%n Day</numerusform>
            <numerusform>%n Days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Hour(s)</source>
        <translation>
            <numerusform>%n Hour</numerusform>
            <numerusform>%n Hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderCheck</name>
    <message>
        <source>The disk of this path is full!</source>
        <translation>The disk of this path is full!</translation>
    </message>
    <message>
        <source>You do not have permission to operate this path!</source>
        <translation>You do not have permission to operate this path!</translation>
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
    <name>MissingSchedule</name>
    <message>
        <source>%1: recording on motion or by timer needs a schedule. Without one the camera does not record. Save anyway?</source>
        <translation>%1: recording on motion or by timer needs a schedule. Without one the camera does not record. Save anyway?</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The schedule &quot;%1&quot; is not stored.</source>
        <translation>The schedule &quot;%1&quot; is not stored.</translation>
    </message>
</context>
<context>
    <name>StorageSave</name>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>Database error, modify storage failure!</source>
        <translation>Database error, modify storage failure!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The folder name is too long to be stored: %1</source>
        <translation>The folder name is too long to be stored: %1</translation>
    </message>
    <message>
        <source>Server error, restart the server!</source>
        <translation>Server error, restart the server!</translation>
    </message>
</context>
<context>
    <name>TemplateRows</name>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Set all template values on selected cameras:</source>
        <translation>Set all template values on selected cameras:</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Template</translation>
    </message>
</context>
<context>
    <name>CameraRead</name>
    <message>
        <source>The camera settings could not be read!</source>
        <translation>The camera settings could not be read!</translation>
    </message>
    <message>
        <source>The database cannot be reached.</source>
        <translation>The database cannot be reached.</translation>
    </message>
    <message>
        <source>The camera is no longer stored.</source>
        <translation>The camera is no longer stored.</translation>
    </message>
</context>
</TS>
