<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BackgroundImportHelpProvider</name>
    <message>
        <source>We&apos;re importing your designs — feel free to start browsing right away! Things may feel a little slow until everything is ready, and the size filters switch on once all files are imported. You can even close the app in the meantime; importing simply picks up again the next time you open it.</source>
        <translation>Wir importieren Ihre Stickmuster – Sie können sofort mit dem Stöbern beginnen! Bis alles fertig ist, kann das Programm etwas langsamer reagieren, und die Größenfilter werden aktiviert, sobald alle Dateien importiert sind. Sie können die Anwendung zwischendurch sogar schließen; der Import wird beim nächsten Öffnen einfach fortgesetzt.</translation>
    </message>
</context>
<context>
    <name>CatalogExportController</name>
    <message>
        <source>Embroidery pattern catalog</source>
        <translation>Stickmusterkatalog</translation>
    </message>
    <message>
        <source>The catalog could not be saved.</source>
        <translation>Der Katalog konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The catalog could not be printed.</source>
        <translation>Der Katalog konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>PDF-Dateien</translation>
    </message>
    <message>
        <source>Save Catalog as PDF</source>
        <translation>Katalog als PDF speichern</translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) could not be read and were left out of the catalog.</source>
        <translation>
            <numerusform>%n Stickmuster konnte nicht gelesen werden und fehlt im Katalog.</numerusform>
            <numerusform>%n Stickmuster konnten nicht gelesen werden und fehlen im Katalog.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) have nothing to draw and were left out of the catalog.</source>
        <translation>
            <numerusform>%n Stickmuster enthält nichts zu zeichnen und fehlt im Katalog.</numerusform>
            <numerusform>%n Stickmuster enthalten nichts zu zeichnen und fehlen im Katalog.</numerusform>
        </translation>
    </message>
    <message>
        <source>No catalog was made: none of the chosen designs can be drawn.</source>
        <translation>Es wurde kein Katalog erstellt: Keines der gewählten Stickmuster lässt sich zeichnen.</translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) could not be read.</source>
        <translation>
            <numerusform>%n Stickmuster konnte nicht gelesen werden.</numerusform>
            <numerusform>%n Stickmuster konnten nicht gelesen werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) have nothing to draw.</source>
        <translation>
            <numerusform>%n Stickmuster enthält nichts zu zeichnen.</numerusform>
            <numerusform>%n Stickmuster enthalten nichts zu zeichnen.</numerusform>
        </translation>
    </message>
    <message>
        <source>It was not read: preview generation is paused.</source>
        <translation>Es wurde nicht gelesen: Die Vorschauerstellung ist angehalten.</translation>
    </message>
    <message>
        <source>The file changed while it was read.</source>
        <translation>Die Datei hat sich geändert, während sie gelesen wurde.</translation>
    </message>
</context>
<context>
    <name>CatalogExportDialog</name>
    <message>
        <source>Export Catalog</source>
        <translation>Katalog exportieren</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Stickmuster</translation>
    </message>
    <message>
        <source>All designs (%1)</source>
        <translation>Alle Stickmuster (%1)</translation>
    </message>
    <message>
        <source>Currently visible designs (%1)</source>
        <translation>Derzeit sichtbare Stickmuster (%1)</translation>
    </message>
    <message>
        <source>Selected designs (%1)</source>
        <translation>Ausgewählte Stickmuster (%1)</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Papierformat</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>US-Letter</translation>
    </message>
</context>
<context>
    <name>CatalogPdfWriter</name>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>ColorsBox</name>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>Farbname</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Farbkarte</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nicht definiert</translation>
    </message>
</context>
<context>
    <name>DesignActionsMenu</name>
    <message numerus="yes">
        <source>%n designs selected</source>
        <translation>
            <numerusform>%n Stickmuster ausgewählt</numerusform>
            <numerusform>%n Stickmuster ausgewählt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n folders)</source>
        <translation>
            <numerusform>%1 (%n Ordner)</numerusform>
            <numerusform>%1 (%n Ordner)</numerusform>
        </translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Mit Standardprogramm öffnen</translation>
    </message>
    <message>
        <source>Go to Folder</source>
        <translation>Zum Ordner wechseln</translation>
    </message>
    <message>
        <source>“%1” is no longer there.</source>
        <translation>„%1“ ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>It has been moved or deleted since the last scan, or its drive is not connected.</source>
        <translation>Das Element wurde seit dem letzten Einlesen verschoben oder gelöscht, oder das Laufwerk ist nicht angeschlossen.</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager anzeigen</translation>
    </message>
</context>
<context>
    <name>DesignFailure</name>
    <message>
        <source>The design could not be read: %1</source>
        <translation>Das Stickmuster konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Die Datei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The design could not be read.</source>
        <translation>Das Stickmuster konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The design stopped the preview maker before and is not read again.</source>
        <translation>Das Stickmuster hat die Vorschauerstellung schon einmal angehalten und wird nicht mehr gelesen.</translation>
    </message>
    <message>
        <source>The design has nothing to draw.</source>
        <translation>Das Stickmuster enthält nichts zu zeichnen.</translation>
    </message>
</context>
<context>
    <name>DesignMimeTypes</name>
    <message>
        <source>%1 embroidery design</source>
        <translation>Stickmuster %1</translation>
    </message>
</context>
<context>
    <name>DirectoriesBox</name>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>No folders yet</source>
        <translation>Noch keine Ordner</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
</context>
<context>
    <name>DirectoryModel</name>
    <message>
        <source>Directories</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>%1 [missing]</source>
        <translation>%1 [fehlt]</translation>
    </message>
</context>
<context>
    <name>DropController</name>
    <message>
        <source>Several folders are named &apos;%1&apos;</source>
        <translation>Mehrere Ordner heißen „%1“</translation>
    </message>
    <message>
        <source>To use it as the new location of the missing folder, select the missing folder in Folders and click &apos;Select New Location...&apos;</source>
        <translation>Um ihn als neuen Speicherort des fehlenden Ordners zu verwenden, wählen Sie den fehlenden Ordner unter „Ordner“ aus und klicken Sie auf „Neuen Speicherort wählen...“</translation>
    </message>
    <message>
        <source>It contains %1+ designs.</source>
        <translation>Er enthält %1+ Stickmuster.</translation>
    </message>
    <message numerus="yes">
        <source>It contains %n designs.</source>
        <translation>
            <numerusform>Er enthält %n Stickmuster.</numerusform>
            <numerusform>Er enthält %n Stickmuster.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add folder &apos;%1&apos; to your library?</source>
        <translation>Ordner „%1“ zu Ihrer Bibliothek hinzufügen?</translation>
    </message>
    <message>
        <source>Nothing to add</source>
        <translation>Nichts hinzuzufügen</translation>
    </message>
    <message>
        <source>hemloomZidididaz keeps your embroidery designs in order: drop design files or the folder containing them.

Supported formats: %1</source>
        <translation>hemloomZidididaz hält Ordnung in Ihren Stickmustern: Ziehen Sie Stickdateien oder den Ordner, der sie enthält, hierher.

Unterstützte Formate: %1</translation>
    </message>
</context>
<context>
    <name>DropOfferDialog</name>
    <message>
        <source>Add folders</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Add the folders containing the dropped designs to your library?</source>
        <translation>Die Ordner mit den abgelegten Stickmustern zu Ihrer Bibliothek hinzufügen?</translation>
    </message>
    <message>
        <source>%1 (%2+ designs)</source>
        <translation>%1 (%2+ Stickmuster)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n designs)</source>
        <translation>
            <numerusform>%1 (%n Stickmuster)</numerusform>
            <numerusform>%1 (%n Stickmuster)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Not copied: the selected design %1 has the same file name.</source>
        <translation>Nicht kopiert: Das ausgewählte Stickmuster %1 hat denselben Dateinamen.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiteres</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be copied.</source>
        <translation>
            <numerusform>%n Datei wird kopiert.</numerusform>
            <numerusform>%n Dateien werden kopiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy embroidery files to USB</source>
        <translation>Stickdateien auf USB kopieren</translation>
    </message>
    <message>
        <source>Select target:</source>
        <translation>Ziel auswählen:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>No removable USB drive found</source>
        <translation>Kein USB-Wechseldatenträger gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no longer on your drive.</source>
        <translation>
            <numerusform>%n Datei ist nicht mehr auf Ihrem Laufwerk.</numerusform>
            <numerusform>%n Dateien sind nicht mehr auf Ihrem Laufwerk.</numerusform>
        </translation>
    </message>
    <message>
        <source>They may have been moved, renamed, deleted, or are on a drive that is not connected. Use Rescan to update your library.</source>
        <translation>Sie wurden möglicherweise verschoben, umbenannt oder gelöscht, oder sie befinden sich auf einem nicht angeschlossenen Laufwerk. Verwenden Sie „Neu einlesen“, um Ihre Bibliothek zu aktualisieren.</translation>
    </message>
    <message numerus="yes">
        <source>Copy the remaining %n file(s)?</source>
        <translation>
            <numerusform>Die verbleibende %n Datei kopieren?</numerusform>
            <numerusform>Die verbleibenden %n Dateien kopieren?</numerusform>
        </translation>
    </message>
    <message>
        <source>The USB drive is full.</source>
        <translation>Das USB-Laufwerk ist voll.</translation>
    </message>
    <message>
        <source>%1 needed, %2 available.</source>
        <translation>%1 benötigt, %2 verfügbar.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied.</source>
        <translation>
            <numerusform>%n Datei wurde nicht kopiert.</numerusform>
            <numerusform>%n Dateien wurden nicht kopiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>The USB drive is no longer available.</source>
        <translation>Das USB-Laufwerk ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>Re-connect the drive and try again.</source>
        <translation>Schließen Sie das Laufwerk wieder an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The USB drive is write-protected.</source>
        <translation>Das USB-Laufwerk ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Check the write-protection switch on the drive.</source>
        <translation>Prüfen Sie den Schreibschutzschalter am Laufwerk.</translation>
    </message>
    <message>
        <source>Not enough free space on the USB drive.</source>
        <translation>Nicht genügend freier Speicherplatz auf dem USB-Laufwerk.</translation>
    </message>
    <message>
        <source>Failed to copy file to the USB drive.</source>
        <translation>Die Datei konnte nicht auf das USB-Laufwerk kopiert werden.</translation>
    </message>
    <message>
        <source>Security software may be blocking access to the drive.</source>
        <translation>Möglicherweise blockiert Sicherheitssoftware den Zugriff auf das Laufwerk.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s) to the USB drive.</source>
        <translation>
            <numerusform>%n Datei konnte nicht auf das USB-Laufwerk kopiert werden.</numerusform>
            <numerusform>%n Dateien konnten nicht auf das USB-Laufwerk kopiert werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Technical detail: %1</source>
        <translation>Technisches Detail: %1</translation>
    </message>
    <message>
        <source>Copying file %1...</source>
        <translation>Datei %1 wird kopiert...</translation>
    </message>
    <message>
        <source>A complete copy was saved as %1 but could not be renamed.</source>
        <translation>Eine vollständige Kopie wurde als %1 gespeichert, konnte aber nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>The file is no longer on your drive.</source>
        <translation>Die Datei ist nicht mehr auf Ihrem Laufwerk.</translation>
    </message>
    <message>
        <source>Copying was cancelled.</source>
        <translation>Der Kopiervorgang wurde abgebrochen.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were copied successfully.</source>
        <translation>
            <numerusform>%n Datei wurde erfolgreich kopiert.</numerusform>
            <numerusform>%n Dateien wurden erfolgreich kopiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Use Rescan to update your library.</source>
        <translation>Verwenden Sie „Neu einlesen“, um Ihre Bibliothek zu aktualisieren.</translation>
    </message>
    <message numerus="yes">
        <source>%n further file(s) were not copied.</source>
        <translation>
            <numerusform>%n weitere Datei wurde nicht kopiert.</numerusform>
            <numerusform>%n weitere Dateien wurden nicht kopiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be copied.</source>
        <translation>
            <numerusform>%n Datei konnte nicht kopiert werden.</numerusform>
            <numerusform>%n Dateien konnten nicht kopiert werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Available once importing finishes</source>
        <translation>Verfügbar, sobald der Import abgeschlossen ist</translation>
    </message>
</context>
<context>
    <name>FolderActionsMenu</name>
    <message>
        <source>Open in File Manager</source>
        <translation>Im Dateimanager öffnen</translation>
    </message>
</context>
<context>
    <name>FolderHintImage</name>
    <message>
        <source>Documents</source>
        <comment>example parent folder in the first-start illustration</comment>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>My Embroidery Files</source>
        <comment>the folder the user should select, in the first-start illustration</comment>
        <translation>Meine Stickdateien</translation>
    </message>
    <message>
        <source>Flowers</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Blumen</translation>
    </message>
    <message>
        <source>Animals</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Tiere</translation>
    </message>
    <message>
        <source>Select this folder</source>
        <comment>callout in the first-start illustration</comment>
        <translation>Diesen Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>HemloomApplication</name>
    <message>
        <source>Data folder</source>
        <translation>Datenordner</translation>
    </message>
    <message>
        <source>Your data folder could not be moved to the program&apos;s new name.
The program keeps using %1.</source>
        <translation>Ihr Datenordner konnte nicht an den neuen Namen des Programms angepasst werden.
Das Programm verwendet weiterhin %1.</translation>
    </message>
    <message>
        <source>Reveal Diagnostic Log</source>
        <translation>Diagnoseprotokoll anzeigen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>Unbehandelte Ausnahme abgefangen:&lt;br/&gt;%1&lt;br/&gt;Bitte melden Sie dies an %2</translation>
    </message>
    <message>
        <source>Preview generation stays paused for this session.
Verification will be offered again on the next launch.</source>
        <translation>Die Vorschauerstellung bleibt für diese Sitzung angehalten.
Die Überprüfung wird beim nächsten Start erneut angeboten.</translation>
    </message>
    <message>
        <source>Preview generation paused</source>
        <translation>Vorschauerstellung angehalten</translation>
    </message>
    <message>
        <source>Preview generation keeps crashing and has been paused.
Please contact %1.</source>
        <translation>Die Vorschauerstellung stürzt wiederholt ab und wurde angehalten.
Bitte wenden Sie sich an %1.</translation>
    </message>
    <message>
        <source>Your settings cannot be read or kept this time.</source>
        <translation>Ihre Einstellungen können diesmal weder gelesen noch gespeichert werden.</translation>
    </message>
    <message>
        <source>The settings file is not a regular file:
%1

The program leaves it as it is and runs with the default settings and the default data folder; changes to the settings are lost when it ends. Move that file away to have your settings read and kept again.</source>
        <translation>Die Einstellungsdatei ist keine reguläre Datei:
%1

Das Programm lässt sie unverändert und arbeitet mit den Standardeinstellungen und dem Standard-Datenordner; Änderungen an den Einstellungen gehen beim Beenden verloren. Verschieben Sie diese Datei an einen anderen Ort, damit Ihre Einstellungen wieder gelesen und gespeichert werden.</translation>
    </message>
    <message>
        <source>A lock file of the settings is not a regular file that you can write:
%1

The program leaves it as it is and runs with the default settings and the default data folder; changes to the settings are lost when it ends. Move that file away to have your settings read and kept again.</source>
        <translation>Eine Sperrdatei der Einstellungen ist keine reguläre Datei, die Sie schreiben können:
%1

Das Programm lässt sie unverändert und arbeitet mit den Standardeinstellungen und dem Standard-Datenordner; Änderungen an den Einstellungen gehen beim Beenden verloren. Verschieben Sie diese Datei an einen anderen Ort, damit Ihre Einstellungen wieder gelesen und gespeichert werden.</translation>
    </message>
    <message>
        <source>A lock file of the settings was left in a folder that you cannot write, so it cannot be cleared:
%1

The program leaves it as it is and runs with the default settings and the default data folder; changes to the settings are lost when it ends. Make that folder writable to have your settings read and kept again.</source>
        <translation>Eine Sperrdatei der Einstellungen wurde in einem Ordner zurückgelassen, in den Sie nicht schreiben können, und kann daher nicht entfernt werden:
%1

Das Programm lässt sie unverändert und arbeitet mit den Standardeinstellungen und dem Standard-Datenordner; Änderungen an den Einstellungen gehen beim Beenden verloren. Machen Sie diesen Ordner beschreibbar, damit Ihre Einstellungen wieder gelesen und gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>hemloomZidididaz Backup files</source>
        <translation>hemloomZidididaz-Sicherungsdateien</translation>
    </message>
    <message>
        <source>&amp;Add folder...</source>
        <translation>&amp;Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove folder</source>
        <translation>Ordner &amp;entfernen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Zoom in</source>
        <translation>&amp;Größer</translation>
    </message>
    <message>
        <source>&amp;Zoom out</source>
        <translation>&amp;Kleiner</translation>
    </message>
    <message>
        <source>Copy to USB</source>
        <translation>Auf USB</translation>
    </message>
    <message>
        <source>Re&amp;scan</source>
        <translation>Neu ein&amp;lesen</translation>
    </message>
    <message>
        <source>Re&amp;load all files</source>
        <translation>Alle Dateien neu la&amp;den</translation>
    </message>
    <message>
        <source>Create &amp;Backup...</source>
        <translation>&amp;Sicherung erstellen...</translation>
    </message>
    <message>
        <source>Restore Bac&amp;kup...</source>
        <translation>Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF...</translation>
    </message>
    <message>
        <source>Print catalog...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Wird geladen ...</translation>
    </message>
    <message>
        <source>Failed to load configuration:</source>
        <translation>Die Konfiguration konnte nicht geladen werden:</translation>
    </message>
    <message>
        <source>To start fresh, delete this file and restart the application.
This will remove your folder list, tags, and favorites.</source>
        <translation>Um neu zu beginnen, löschen Sie diese Datei und starten Sie die Anwendung neu.
Dadurch werden Ihre Ordnerliste, Tags und Favoriten entfernt.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Select the folder with your embroidery files</source>
        <translation>Wählen Sie den Ordner mit Ihren Stickdateien</translation>
    </message>
    <message>
        <source>Subfolders cannot be removed</source>
        <translation>Unterordner können nicht entfernt werden</translation>
    </message>
    <message>
        <source>Select the top-level folder to remove it.</source>
        <translation>Wählen Sie den obersten Ordner aus, um ihn zu entfernen.</translation>
    </message>
    <message>
        <source>Remove selected folder from list?</source>
        <translation>Ausgewählten Ordner aus der Liste entfernen?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no longer accessible.</source>
        <translation>
            <numerusform>%n Datei ist nicht mehr erreichbar.</numerusform>
            <numerusform>%n Dateien sind nicht mehr erreichbar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select New Location</source>
        <translation>Neuen Speicherort wählen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in your library</source>
        <translation>„%1“ ist bereits in Ihrer Bibliothek</translation>
    </message>
    <message numerus="yes">
        <source>%n new design(s) will be added.</source>
        <translation>
            <numerusform>%n neues Stickmuster wird hinzugefügt.</numerusform>
            <numerusform>%n neue Stickmuster werden hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing design(s) will be removed.</source>
        <translation>
            <numerusform>%n fehlendes Stickmuster wird entfernt.</numerusform>
            <numerusform>%n fehlende Stickmuster werden entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Use &apos;%1&apos; as the new location of &apos;%2&apos;?</source>
        <translation>„%1“ als neuen Speicherort für „%2“ verwenden?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Add as New Folder</source>
        <translation>Als neuen Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Sicherung erstellen</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Sicherung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not create backup file.</source>
        <translation>Die Sicherungsdatei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Restore backup?</source>
        <translation>Sicherung wiederherstellen?</translation>
    </message>
    <message>
        <source>This will replace your current configuration with the backup.</source>
        <translation>Ihre aktuelle Konfiguration wird durch die Sicherung ersetzt.</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>Wiederherstellung fehlgeschlagen</translation>
    </message>
    <message>
        <source>No embroidery files selected!</source>
        <translation>Keine Stickdateien ausgewählt!</translation>
    </message>
    <message>
        <source>Please select the files you want to copy to your USB drive.</source>
        <translation>Bitte wählen Sie die Dateien aus, die Sie auf Ihr USB-Laufwerk kopieren möchten.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library</source>
        <translation>Bibliothek konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Your library could not be saved.</source>
        <translation>Ihre Bibliothek konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Your disk may be full. Free up some space and try again, or save a backup of your library to another location.</source>
        <translation>Möglicherweise ist Ihr Datenträger voll. Geben Sie Speicherplatz frei und versuchen Sie es erneut, oder speichern Sie eine Sicherung Ihrer Bibliothek an einem anderen Ort.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Save a Backup…</source>
        <translation>Sicherung speichern…</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Ohne Speichern beenden</translation>
    </message>
    <message>
        <source>Save Library Backup</source>
        <translation>Bibliothekssicherung speichern</translation>
    </message>
    <message>
        <source>Could not write the backup to that location.</source>
        <translation>Die Sicherung konnte an diesem Ort nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Your library file was changed by another program.</source>
        <translation>Ihre Bibliotheksdatei wurde von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Your unsaved changes are kept and will be saved over that file.</source>
        <translation>Ihre nicht gespeicherten Änderungen bleiben erhalten und überschreiben beim Speichern diese Datei.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library — will retry on the next change.</source>
        <translation>Bibliothek konnte nicht gespeichert werden – neuer Versuch bei der nächsten Änderung.</translation>
    </message>
    <message numerus="yes">
        <source>%1

Remove them from your hemloomZidididaz library? This will also remove tags, notes, and favorites for these files.</source>
        <translation>
            <numerusform>%1

Aus Ihrer hemloomZidididaz-Bibliothek entfernen? Dabei werden auch Tags, Notizen und Favoriten dieser Datei entfernt.</numerusform>
            <numerusform>%1

Aus Ihrer hemloomZidididaz-Bibliothek entfernen? Dabei werden auch Tags, Notizen und Favoriten dieser Dateien entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1

%n design(s) in this folder have tags, notes, or favorites, which will be lost, even if you add the folder again.</source>
        <translation>
            <numerusform>%1

%n Stickmuster in diesem Ordner hat Tags, Notizen oder Favoriten, die verloren gehen, auch wenn Sie den Ordner erneut hinzufügen.</numerusform>
            <numerusform>%1

%n Stickmuster in diesem Ordner haben Tags, Notizen oder Favoriten, die verloren gehen, auch wenn Sie den Ordner erneut hinzufügen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) found in the new location will keep their tags, notes, and favorites.</source>
        <translation>
            <numerusform>%n Stickmuster wurde am neuen Speicherort gefunden und behält seine Tags, Notizen und Favoriten.</numerusform>
            <numerusform>%n Stickmuster wurden am neuen Speicherort gefunden und behalten ihre Tags, Notizen und Favoriten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them have tags, notes, or favorites, which will be lost.</source>
        <translation>
            <numerusform>%n davon hat Tags, Notizen oder Favoriten, die verloren gehen.</numerusform>
            <numerusform>%n davon haben Tags, Notizen oder Favoriten, die verloren gehen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewsArea</name>
    <message>
        <source>Learn more</source>
        <translation>Mehr erfahren</translation>
    </message>
</context>
<context>
    <name>OnboardingMonitorWindow</name>
    <message>
        <source>Onboarding Monitor</source>
        <translation>Onboarding-Monitor</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Onboarding tracking is disabled this session.

Reason: %1</source>
        <translation>Die Onboarding-Erfassung ist in dieser Sitzung deaktiviert.

Grund: %1</translation>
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
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>use imperial units (inch)</source>
        <translation>imperiale Maßeinheiten verwenden (Zoll)</translation>
    </message>
    <message>
        <source>Tags, notes and design previews are stored in this directory:</source>
        <translation>Tags, Notizen und Vorschaubilder werden in diesem Ordner gespeichert:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&lt;b&gt;hemloomZidididaz updates&lt;/b&gt;</source>
        <translation>&lt;b&gt;hemloomZidididaz-Updates&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Include beta updates (always enabled for beta versions)</source>
        <translation>Beta-Updates einbeziehen (bei Beta-Versionen immer aktiviert)</translation>
    </message>
    <message>
        <source>Enable data collection</source>
        <translation>Datenerfassung aktivieren</translation>
    </message>
    <message>
        <source>Updates &amp;&amp; Privacy</source>
        <translation>Updates &amp;&amp; Datenschutz</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your random user id: %1</source>
        <translation>Ihre zufällige Benutzerkennung: %1</translation>
    </message>
</context>
<context>
    <name>PreviewBrowser</name>
    <message>
        <source>Add the folder that contains your embroidery files</source>
        <translation>Fügen Sie den Ordner mit Ihren Stickdateien hinzu</translation>
    </message>
    <message>
        <source>hemloomZidididaz finds all designs in that folder and in all its subfolders.</source>
        <translation>hemloomZidididaz findet alle Stickmuster in diesem Ordner und in allen seinen Unterordnern.</translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation>Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>or drop files and folders here</source>
        <translation>oder Dateien und Ordner hierher ziehen</translation>
    </message>
    <message>
        <source>Select a folder to browse embroidery files</source>
        <translation>Wählen Sie einen Ordner, um Stickdateien anzuzeigen</translation>
    </message>
    <message>
        <source>Folder not available:</source>
        <translation>Ordner nicht verfügbar:</translation>
    </message>
    <message>
        <source>Select New Location...</source>
        <translation>Neuen Speicherort wählen...</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Aus Bibliothek entfernen</translation>
    </message>
    <message>
        <source>This folder contains no embroidery files</source>
        <translation>Dieser Ordner enthält keine Stickdateien</translation>
    </message>
    <message numerus="yes">
        <source>%n more files hidden by active filters</source>
        <translation>
            <numerusform>%n weitere Datei durch aktive Filter ausgeblendet</numerusform>
            <numerusform>%n weitere Dateien durch aktive Filter ausgeblendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n files are hidden by active filters</source>
        <translation>
            <numerusform>Die einzige Datei ist durch aktive Filter ausgeblendet</numerusform>
            <numerusform>Alle %n Dateien sind durch aktive Filter ausgeblendet</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Filter zurücksetzen</translation>
    </message>
</context>
<context>
    <name>PreviewSheet</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>Preparing %1</source>
        <translation>%1 wird vorbereitet</translation>
    </message>
    <message>
        <source>Cannot read backup file.</source>
        <translation>Die Sicherungsdatei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Backup file does not contain project data.</source>
        <translation>Die Sicherungsdatei enthält keine Projektdaten.</translation>
    </message>
    <message>
        <source>Backup file is not a valid hemloomZidididaz backup.</source>
        <translation>Die Sicherungsdatei ist keine gültige hemloomZidididaz-Sicherung.</translation>
    </message>
    <message>
        <source>Cannot write project file.</source>
        <translation>Die Projektdatei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>This backup uses project format %1; this build restores up to format %2.</source>
        <translation>Diese Sicherung verwendet das Projektformat %1; diese Programmversion kann bis Format %2 wiederherstellen.</translation>
    </message>
    <message>
        <source>This backup uses text schema %1; this build restores up to schema %2.</source>
        <translation>Diese Sicherung verwendet das Textschema %1; diese Programmversion kann bis Schema %2 wiederherstellen.</translation>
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
        <translation>Stickmuster %1 von %2 wird geprüft</translation>
    </message>
    <message>
        <source>Matching %1</source>
        <translation>%1 wird abgeglichen</translation>
    </message>
    <message>
        <source>Reconnecting %1</source>
        <translation>%1 wird neu verknüpft</translation>
    </message>
    <message>
        <source>Importer error:</source>
        <translation>Importfehler:</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>%1 wird geladen</translation>
    </message>
</context>
<context>
    <name>PropertiesBox</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>Stiche</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation>Tags:</translation>
    </message>
    <message>
        <source>none selected</source>
        <translation>keine ausgewählt</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n ausgewählt</numerusform>
            <numerusform>%n ausgewählt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Flushing all settings</source>
        <translation>Alle Einstellungen werden gespeichert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid hemloomZidididaz project file</source>
        <translation>„%1“ ist keine gültige hemloomZidididaz-Projektdatei</translation>
    </message>
    <message>
        <source>Failed to open file &apos;%1&apos;</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a &apos;%2&apos; file, not a hemloomZidididaz project</source>
        <translation>„%1“ ist eine „%2“-Datei, kein hemloomZidididaz-Projekt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses text schema %2; this build reads up to schema %3.</source>
        <translation>„%1“ verwendet das Textschema %2; diese Programmversion liest bis Schema %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a hemloomZidididaz project file</source>
        <translation>„%1“ ist keine hemloomZidididaz-Projektdatei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no valid format version</source>
        <translation>„%1“ hat keine gültige Formatversion</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses project format %2; this build reads up to format %3.</source>
        <translation>„%1“ verwendet das Projektformat %2; diese Programmversion liest bis Format %3.</translation>
    </message>
    <message>
        <source>XML parser error: %1</source>
        <translation>XML-Parserfehler: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; nests its elements more than %2 levels deep; it is no hemloomZidididaz project file</source>
        <translation>„%1“ verschachtelt seine Elemente tiefer als %2 Ebenen; es ist keine hemloomZidididaz-Projektdatei</translation>
    </message>
    <message>
        <source>XML parser error: %1 (line %2)</source>
        <translation>XML-Parserfehler: %1 (Zeile %2)</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>Unbekanntes Listenelement „%1“</translation>
    </message>
    <message>
        <source>Corrupt project: file references unknown thread id %1</source>
        <translation>Beschädigtes Projekt: Datei verweist auf unbekannte Garn-ID %1</translation>
    </message>
    <message>
        <source>Corrupt project: no thread id left in pool</source>
        <translation>Beschädigtes Projekt: keine freie Garn-ID im Pool</translation>
    </message>
    <message>
        <source>Corrupt project: invalid thread id %1 in pool</source>
        <translation>Beschädigtes Projekt: ungültige Garn-ID %1 im Pool</translation>
    </message>
    <message>
        <source>Corrupt project: duplicate thread id %1 in pool</source>
        <translation>Beschädigtes Projekt: doppelte Garn-ID %1 im Pool</translation>
    </message>
    <message>
        <source>Exporting embroidery pattern %1/%2...</source>
        <translation>Stickmuster %1/%2 wird exportiert...</translation>
    </message>
    <message>
        <source>any</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>w</source>
        <translation>B</translation>
    </message>
    <message>
        <source>h</source>
        <translation>H</translation>
    </message>
    <message>
        <source>&lt;enter tag name&gt;</source>
        <translation>&lt;Tag-Namen eingeben&gt;</translation>
    </message>
    <message>
        <source>- show all files -</source>
        <translation>- alle Dateien anzeigen -</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds more than any hemloomZidididaz library: over %2 designs and thread colours, or over %3 MiB of texts and lists</source>
        <translation>„%1“ enthält mehr als jede hemloomZidididaz-Bibliothek: über %2 Stickmuster und Garnfarben oder über %3 MiB an Texten und Listen</translation>
    </message>
</context>
<context>
    <name>SizeFilterPanel</name>
    <message>
        <source>include rotated designs</source>
        <translation>gedrehte Stickmuster einbeziehen</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Width (%1):</source>
        <translation>Breite (%1):</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <translation>Höhe (%1):</translation>
    </message>
</context>
<context>
    <name>StatisticsConsentDialog</name>
    <message>
        <source>Usage statistics</source>
        <translation>Nutzungsstatistik</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Zustimmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Preparing…</source>
        <translation>Wird vorbereitet…</translation>
    </message>
    <message>
        <source>Importing designs %1 of %2</source>
        <translation>Stickmuster %1 von %2 wird importiert</translation>
    </message>
</context>
<context>
    <name>TagLabel</name>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on all selected files.</source>
        <translation>Das Tag &lt;b&gt;%1&lt;/b&gt; ist allen ausgewählten Dateien zugewiesen.</translation>
    </message>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on some of the selected files.</source>
        <translation>Das Tag &lt;b&gt;%1&lt;/b&gt; ist einigen der ausgewählten Dateien zugewiesen.</translation>
    </message>
    <message>
        <source>Remove tag &lt;b&gt;%1&lt;/b&gt; from all selected files</source>
        <translation>Tag &lt;b&gt;%1&lt;/b&gt; von allen ausgewählten Dateien entfernen</translation>
    </message>
</context>
<context>
    <name>TagListWidget</name>
    <message>
        <source>- untagged files -</source>
        <translation>- Dateien ohne Tags -</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos;</source>
        <translation>„%1“ entfernen</translation>
    </message>
    <message>
        <source>Rename &apos;%1&apos;</source>
        <translation>„%1“ umbenennen</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n tags</source>
        <translation>
            <numerusform>%n Tag entfernen</numerusform>
            <numerusform>%n Tags entfernen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagWidget</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Select an existing tag from the drop down list or enter a new tag. The tag is added to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wählen Sie ein vorhandenes Tag aus der Liste aus oder geben Sie ein neues Tag ein. Das Tag wird allen ausgewählten Dateien hinzugefügt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Add tag to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tag allen ausgewählten Dateien hinzufügen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>Dieser Tag-Name ist nicht zulässig!</translation>
    </message>
    <message>
        <source>add tag &apos;%1&apos;</source>
        <translation>Tag „%1“ hinzufügen</translation>
    </message>
    <message>
        <source>remove tag &apos;%1&apos;</source>
        <translation>Tag „%1“ entfernen</translation>
    </message>
</context>
<context>
    <name>TagsBox</name>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Empty tag name not allowed!</source>
        <translation>Ein leerer Tag-Name ist nicht zulässig!</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>Dieser Tag-Name ist nicht zulässig!</translation>
    </message>
    <message>
        <source>Tag with this name already exists!</source>
        <translation>Ein Tag mit diesem Namen ist bereits vorhanden!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>rename tag</source>
        <translation>Tag umbenennen</translation>
    </message>
    <message numerus="yes">
        <source>This tag is attached to %n files</source>
        <translation>
            <numerusform>Dieses Tag ist %n Datei zugewiesen</numerusform>
            <numerusform>Dieses Tag ist %n Dateien zugewiesen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleting the tag will also remove it from these files. Continue?</source>
        <translation>
            <numerusform>Beim Löschen wird das Tag auch von dieser Datei entfernt. Fortfahren?</numerusform>
            <numerusform>Beim Löschen wird das Tag auch von diesen Dateien entfernt. Fortfahren?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected tags are attached to %n files and will also be removed from them.</source>
        <translation>
            <numerusform>Die ausgewählten Tags sind %n Datei zugewiesen und werden auch dort entfernt.</numerusform>
            <numerusform>Die ausgewählten Tags sind %n Dateien zugewiesen und werden auch dort entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n tags?</source>
        <translation>
            <numerusform>%n Tag löschen?</numerusform>
            <numerusform>%n Tags löschen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n unused tags?</source>
        <translation>
            <numerusform>%n unbenutztes Tag löschen?</numerusform>
            <numerusform>%n unbenutzte Tags löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>Tag hinzufügen</translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation>Tag entfernen</translation>
    </message>
    <message>
        <source>Rename tag</source>
        <translation>Tag umbenennen</translation>
    </message>
    <message>
        <source>Remove all unused tags</source>
        <translation>Alle unbenutzten Tags entfernen</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Ctrl+click to combine tags</source>
        <translation>Ctrl+Klick, um Tags zu kombinieren</translation>
    </message>
    <message>
        <source>Hide this tip</source>
        <translation>Diesen Tipp ausblenden</translation>
    </message>
</context>
<context>
    <name>VerificationDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Submit files</source>
        <translation>Dateien senden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Verifying design files</source>
        <translation>Stickdateien werden überprüft</translation>
    </message>
    <message>
        <source>hemloomZidididaz closed unexpectedly while generating previews.
Your design files are being checked — this happens only once.</source>
        <translation>hemloomZidididaz wurde beim Erstellen der Vorschaubilder unerwartet beendet.
Ihre Stickdateien werden überprüft – dies geschieht nur einmal.</translation>
    </message>
    <message>
        <source>Submitting sends these design files to Velmora GmbH solely for debugging and fixing hemloomZidididaz. We do not use them for any other purpose. The files are transmitted through an encrypted connection and processed according to our </source>
        <translation>Wenn Sie die Dateien senden, werden diese Stickdateien an die Velmora GmbH übermittelt, ausschließlich zur Fehlersuche und -behebung in hemloomZidididaz. Wir verwenden sie für keinen anderen Zweck. Die Übertragung erfolgt über eine verschlüsselte Verbindung, die Verarbeitung gemäß unserer </translation>
    </message>
    <message>
        <source>privacy policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message numerus="yes">
        <source>%n design file(s) crashed preview generation and were skipped.</source>
        <translation>
            <numerusform>%n Stickdatei hat die Vorschauerstellung zum Absturz gebracht und wurde übersprungen.</numerusform>
            <numerusform>%n Stickdateien haben die Vorschauerstellung zum Absturz gebracht und wurden übersprungen.</numerusform>
        </translation>
    </message>
</context>
</TS>
