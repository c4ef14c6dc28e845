<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CLabel</name>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>CScheduleSet</name>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
</context>
<context>
    <name>CTimetable</name>
    <message>
        <source>Online Period</source>
        <translation>Online Period</translation>
    </message>
    <message>
        <source>Record Period</source>
        <translation>Record Period</translation>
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
        <source>Schedule Properties - %1</source>
        <translation>Schedule Properties - %1</translation>
    </message>
    <message>
        <source>Schedule Properties</source>
        <translation>Schedule Properties</translation>
    </message>
    <message>
        <source>Online schedule</source>
        <translation>Online schedule</translation>
    </message>
    <message>
        <source>Record schedule</source>
        <translation>Record schedule</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Manual events</source>
        <translation>Manual events</translation>
    </message>
    <message>
        <source>Hardware input events</source>
        <translation>Hardware input events</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Start event:</source>
        <translation>Start event:</translation>
    </message>
    <message>
        <source>Stop event:</source>
        <translation>Stop event:</translation>
    </message>
    <message>
        <source>Online schedule:</source>
        <translation>Online schedule:</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>Record schedule:</translation>
    </message>
    <message>
        <source>Set camera to start/stop on time</source>
        <translation>Set camera to start/stop on time</translation>
    </message>
    <message>
        <source>Set camera to start/stop on event</source>
        <translation>Set camera to start/stop on event</translation>
    </message>
    <message>
        <source>Schedule legend:</source>
        <translation>Schedule legend:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Set Period</source>
        <translation>Set Period</translation>
    </message>
    <message>
        <source>Change Period</source>
        <translation>Change Period</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Start time:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>End time:</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Day:</translation>
    </message>
    <message>
        <source>Add new...</source>
        <translation>Add new...</translation>
    </message>
    <message>
        <source>ALWAYS</source>
        <translation>ALWAYS</translation>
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
        <source>The schedule has too many periods to be stored. Remove some periods first.</source>
        <translation>The schedule has too many periods to be stored. Remove some periods first.</translation>
    </message>
    <message>
        <source>Add profile</source>
        <translation>Add profile</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Name already exists</translation>
    </message>
    <message>
        <source>Start time can not be less than the end time, and the interval can not be less than 5 minutes</source>
        <translation>Start time can not be less than the end time, and the interval can not be less than 5 minutes</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation>Rename profile</translation>
    </message>
    <message>
        <source>Rename the schedule failed!</source>
        <translation>Rename the schedule failed!</translation>
    </message>
    <message>
        <source>Delete schedule failed!</source>
        <translation>Delete schedule failed!</translation>
    </message>
    <message>
        <source>Schedule is in use, you can not delete</source>
        <translation>Schedule is in use, you can not delete</translation>
    </message>
    <message>
        <source>Are you sure to delete the current schedule?</source>
        <translation>Are you sure to delete the current schedule?</translation>
    </message>
    <message>
        <source>Invalid modify,Connect to the database fails!</source>
        <translation>Invalid modify,Connect to the database fails!</translation>
    </message>
    <message>
        <source>Database error modify Schedule failure!</source>
        <translation>Database error modify Schedule failure!</translation>
    </message>
    <message>
        <source>Server error, restart the server!</source>
        <translation>Server error, restart the server!</translation>
    </message>
    <message>
        <source>The service %1 could not be stopped, so it was not started again.</source>
        <translation>The service %1 could not be stopped, so it was not started again.</translation>
    </message>
    <message>
        <source>The service %1 was stopped but could not be started again.</source>
        <translation>The service %1 was stopped but could not be started again.</translation>
    </message>
    <message>
        <source>The schedule %1 was removed elsewhere; its changes were not saved.</source>
        <translation>The schedule %1 was removed elsewhere; its changes were not saved.</translation>
    </message>
</context>
<context>
    <name>ScheduleNameRules</name>
    <message>
        <source>A schedule name cannot begin or end with a space.</source>
        <translation>A schedule name cannot begin or end with a space.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a command of the schedule lists and cannot be a schedule name.</source>
        <translation>&quot;%1&quot; is a command of the schedule lists and cannot be a schedule name.</translation>
    </message>
</context>
</TS>
