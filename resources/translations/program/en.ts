<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please restart the application to apply the new language.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>Preparing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read backup file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup file does not contain project data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup file is not a valid hemloomZidididaz backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write project file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This backup uses project format %1; this build restores up to format %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This backup uses text schema %1; this build restores up to schema %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectSynchronizer</name>
    <message>
        <source>Aborting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking designs %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matching %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnecting %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer error:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Flushing all settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid hemloomZidididaz project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open file &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a &apos;%2&apos; file, not a hemloomZidididaz project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses text schema %2; this build reads up to schema %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a hemloomZidididaz project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no valid format version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses project format %2; this build reads up to format %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML parser error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; nests its elements more than %2 levels deep; it is no hemloomZidididaz project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML parser error: %1 (line %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupt project: file references unknown thread id %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupt project: no thread id left in pool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupt project: invalid thread id %1 in pool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupt project: duplicate thread id %1 in pool</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
