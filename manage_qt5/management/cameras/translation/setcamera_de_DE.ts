<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CCameraInfo</name>
    <message>
        <source>Select Camera</source>
        <translation>Kamera auswählen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Expansion hardware device, and select then cameras one by one to adjust the video settings.&lt;br&gt;								Camera settings are stored in the camera as soon as they are changed.&lt;br&gt;								Exiting this wizard before it is completed will not undo these changes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Klappen Sie ein Hardwaregerät auf und wählen Sie dann die Kameras nacheinander aus, um die Videoeinstellungen anzupassen.&lt;br&gt;								Kameraeinstellungen werden in der Kamera gespeichert, sobald sie geändert werden.&lt;br&gt;								Wird der Assistent vor dem Abschluss verlassen, werden diese Änderungen nicht rückgängig gemacht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Video settings and preview</source>
        <translation>Videoeinstellungen und Vorschau</translation>
    </message>
    <message>
        <source>To access the video settings for this camera click the below button.</source>
        <translation>Klicken Sie auf die Schaltfläche unten, um die Videoeinstellungen dieser Kamera zu öffnen.</translation>
    </message>
    <message>
        <source>Open Settings Dialog...</source>
        <translation>Einstellungsdialog öffnen...</translation>
    </message>
</context>
<context>
    <name>CRecordSet</name>
    <message>
        <source>&lt;P&gt;&amp;nbsp;&amp;nbsp;Select recording and archiving path for each camera. 								If you select other paths than the current paths of the cameras,&lt;br&gt;								&amp;nbsp;&amp;nbsp;what to do with any existing re cordings when the wizard finishes.&lt;/p&gt;</source>
        <translation>&lt;P&gt;&amp;nbsp;&amp;nbsp;Wählen Sie für jede Kamera den Aufnahme- und den Archivierungspfad. 								Wenn Sie andere als die aktuellen Pfade der Kameras wählen,&lt;br&gt;								&amp;nbsp;&amp;nbsp;legen Sie fest, was mit vorhandenen Aufnahmen geschieht, wenn der Assistent endet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Recording Path</source>
        <translation>Aufnahmepfad</translation>
    </message>
    <message>
        <source>Archiving Path</source>
        <translation>Archivierungspfad</translation>
    </message>
    <message>
        <source>Recording stream</source>
        <translation>Aufnahmestream</translation>
    </message>
    <message>
        <source>Retention Time</source>
        <translation>Aufbewahrungszeit</translation>
    </message>
    <message>
        <source>Template-&gt;</source>
        <translation>Vorlage-&gt;</translation>
    </message>
    <message>
        <source>Apply
Template</source>
        <translation>Vorlage
anwenden</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Recording and archiving</source>
        <translation>Aufnahme und Archivierung</translation>
    </message>
</context>
<context>
    <name>CSetCamera</name>
    <message>
        <source>Configure Video and Recording</source>
        <translation>Video und Aufnahme konfigurieren</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size: 18px;font-weight:bold;&quot;&gt;Configure Video and Recording&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size: 18px;font-weight:bold;&quot;&gt;Video und Aufnahme konfigurieren&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Running this wizard will configure the following&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Video quality&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Online schedule&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Live and recording frame rate&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Record path&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Archived schedules and path&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Retention time (recording storage period)&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dieser Assistent konfiguriert Folgendes&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Videoqualität&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Online-Zeitplan&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Live- und Aufnahme-Bildrate&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Aufnahmepfad&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Archivierte Zeitpläne und Pfad&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Aufbewahrungszeit (Speicherdauer der Aufnahmen)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig stellen</translation>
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
        <translation>&lt;P&gt;&amp;nbsp;&amp;nbsp;Wählen Sie für jede Kamera die Live- und Aufnahme-Bildrate.&lt;br&gt;								&amp;nbsp;&amp;nbsp;Wählen Sie Vor- und Nachaufnahme und deren Länge bei Aufnahme auf Bewegungserkennung.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Record on</source>
        <translation>Aufnahme bei</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Pre-recording</source>
        <translation>Voraufnahme</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>Sekunde(n)</translation>
    </message>
    <message>
        <source>Post-recording</source>
        <translation>Nachaufnahme</translation>
    </message>
    <message>
        <source>Template-&gt;</source>
        <translation>Vorlage-&gt;</translation>
    </message>
    <message>
        <source>Apply
Template</source>
        <translation>Vorlage
anwenden</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Kameraname</translation>
    </message>
    <message>
        <source>Pre-
recording</source>
        <translation>Vor-
aufnahme</translation>
    </message>
    <message>
        <source>Post-
recording</source>
        <translation>Nach-
aufnahme</translation>
    </message>
    <message>
        <source>Live and recording settings</source>
        <translation>Live- und Aufnahmeeinstellungen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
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
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Apply template on selected cameras:</source>
        <translation>Vorlage auf ausgewählte Kameras anwenden:</translation>
    </message>
</context>
</TS>
