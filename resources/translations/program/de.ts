<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BackgroundImportHelpProvider</name>
    <message>
        <source>We&apos;re importing your designs — feel free to start browsing right away! Things may feel a little slow until everything is ready, and the size filters switch on once all files are imported. You can even close the app in the meantime; importing simply picks up again the next time you open it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogExportController</name>
    <message>
        <source>Embroidery pattern catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalog could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalog could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Catalog as PDF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogExportDialog</name>
    <message>
        <source>Export Catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All designs (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently visible designs (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected designs (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogPdfWriter</name>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorsBox</name>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undefined</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignActionsMenu</name>
    <message numerus="yes">
        <source>%n designs selected</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Show in File Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n folders)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is no longer there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has been moved or deleted since the last scan, or its drive is not connected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DirectoriesBox</name>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folders yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DirectoryModel</name>
    <message>
        <source>Directories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 [missing]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DropController</name>
    <message>
        <source>Several folders are named &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To use it as the new location of the missing folder, select the missing folder in Folders and click &apos;Select New Location...&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It contains %1+ designs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>It contains %n designs.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Add folder &apos;%1&apos; to your library?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hemloomZidididaz keeps your embroidery designs in order: drop design files or the folder containing them.

Supported formats: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DropOfferDialog</name>
    <message>
        <source>Add folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the folders containing the dropped designs to your library?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2+ designs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n designs)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Not copied: the selected design %1 has the same file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be copied.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Copy embroidery files to USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select target:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No removable USB drive found</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no longer on your drive.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>They may have been moved, renamed, deleted, or are on a drive that is not connected. Use Rescan to update your library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Copy the remaining %n file(s)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The USB drive is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needed, %2 available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The USB drive is no longer available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-connect the drive and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USB drive is write-protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the write-protection switch on the drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough free space on the USB drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy file to the USB drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security software may be blocking access to the drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s) to the USB drive.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Technical detail: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying file %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A complete copy was saved as %1 but could not be renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is no longer on your drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were copied successfully.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Use Rescan to update your library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n further file(s) were not copied.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be copied.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available once importing finishes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderActionsMenu</name>
    <message>
        <source>Open in File Explorer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderHintImage</name>
    <message>
        <source>Documents</source>
        <comment>example parent folder in the first-start illustration</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Embroidery Files</source>
        <comment>the folder the user should select, in the first-start illustration</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flowers</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animals</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select this folder</source>
        <comment>callout in the first-start illustration</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HemloomApplication</name>
    <message>
        <source>Data folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your data folder could not be moved to the program&apos;s new name.
The program keeps using %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal Diagnostic Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview generation stays paused for this session.
Verification will be offered again on the next launch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview generation paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview generation keeps crashing and has been paused.
Please contact %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>hemloomZidididaz Backup files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;load all files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create &amp;Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Bac&amp;kup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print catalog...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load configuration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To start fresh, delete this file and restart the application.
This will remove your folder list, tags, and favorites.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the folder with your embroidery files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subfolders cannot be removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the top-level folder to remove it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected folder from list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no longer accessible.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Remove them from your hemloomZidididaz library? This will also remove tags, notes, and favorites for these files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select New Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in your library</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n new design(s) will be added.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing design(s) will be removed.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Use &apos;%1&apos; as the new location of &apos;%2&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add as New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create backup file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore backup?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will replace your current configuration with the backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No embroidery files selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the files you want to copy to your USB drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your library could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your disk may be full. Free up some space and try again, or save a backup of your library to another location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a Backup…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Library Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the backup to that location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your library file was changed by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your unsaved changes are kept and will be saved over that file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library — will retry on the next change.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewsArea</name>
    <message>
        <source>Learn more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingMonitorWindow</name>
    <message>
        <source>Onboarding Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onboarding tracking is disabled this session.

Reason: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Sprache geändert</translation>
    </message>
    <message>
        <source>Please restart the application to apply the new language.</source>
        <translation>Bitte starten Sie die Anwendung neu, um die neue Sprache zu übernehmen.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use imperial units (inch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags, notes and design previews are stored in this directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;hemloomZidididaz updates&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include beta updates (always enabled for beta versions)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Please help us to improve hemloomZidididaz!&lt;/b&gt;
&lt;p&gt;We&apos;d like to improve hemloomZidididaz - making it a better tool for you.&lt;br&gt;
To do this we need some more information about how people are using our tools.&lt;/p&gt;
&lt;p&gt;By enabling this option you agree to transmit the following data.
As you see no private or personal data is transferred:&lt;/p&gt;
&lt;ul&gt;
    &lt;li&gt;Number of CPU cores, memory, display size&lt;/li&gt;
    &lt;li&gt;Operating system (type, version)&lt;/li&gt;
    &lt;li&gt;Application: Version, timings&lt;/li&gt;
    &lt;li&gt;Anonymous usage events (screens, widgets)&lt;/li&gt;
    &lt;li&gt;Random user indentifier (%1)&lt;/li&gt;
    &lt;li&gt;Days since application was installed&lt;/li&gt;
    &lt;li&gt;File information (format, num. stitches)&lt;/li&gt;
    &lt;li&gt;Do not track status&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Please check our &lt;a href=&quot;https://hemloom-zidididaz.com/privacy&quot;&gt;privacy policy&lt;/a&gt; for details.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable data collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates &amp;&amp; Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewBrowser</name>
    <message>
        <source>Add the folder that contains your embroidery files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hemloomZidididaz finds all designs in that folder and in all its subfolders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or drop files and folders here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a folder to browse embroidery files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder not available:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select New Location...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder contains no embroidery files</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n more files hidden by active filters</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n files are hidden by active filters</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewSheet</name>
    <message>
        <source>Close</source>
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
        <translation>Die Projektdatei kann nicht geschrieben werden.</translation>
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
        <translation>Wird abgebrochen...</translation>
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
    <message>
        <source>Loading %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertiesBox</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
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
    <message>
        <source>Exporting embroidery pattern %1/%2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;enter tag name&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- show all files -</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SizeFilterPanel</name>
    <message>
        <source>include rotated designs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Preparing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing designs %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagLabel</name>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on all selected files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on some of the selected files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove tag &lt;b&gt;%1&lt;/b&gt; from all selected files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagListWidget</name>
    <message>
        <source>- untagged files -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Remove %n tags</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagWidget</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Select an existing tag from the drop down list or enter a new tag. The tag is added to all selected files.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Add tag to all selected files.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add tag &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remove tag &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagsBox</name>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty tag name not allowed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag with this name already exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rename tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>This tag is attached to %n files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting the tag will also remove it from these files. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The selected tags are attached to %n files and will also be removed from them.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n tags?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n unused tags?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all unused tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+click to combine tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide this tip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerificationDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying design files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hemloomZidididaz closed unexpectedly while generating previews.
Your design files are being checked — this happens only once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submitting sends these design files to Velmora GmbH solely for debugging and fixing hemloomZidididaz. We do not use them for any other purpose. The files are transmitted through an encrypted connection and processed according to our </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>privacy policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n design file(s) crashed preview generation and were skipped.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
