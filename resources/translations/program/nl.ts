<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BackgroundImportHelpProvider</name>
    <message>
        <source>We&apos;re importing your designs — feel free to start browsing right away! Things may feel a little slow until everything is ready, and the size filters switch on once all files are imported. You can even close the app in the meantime; importing simply picks up again the next time you open it.</source>
        <translation>We importeren uw ontwerpen – u kunt meteen beginnen met bladeren! Tot alles klaar is, kan het programma wat trager reageren, en de groottefilters worden ingeschakeld zodra alle bestanden zijn geïmporteerd. U kunt de app in de tussentijd zelfs sluiten; het importeren gaat de volgende keer dat u de app opent gewoon verder.</translation>
    </message>
</context>
<context>
    <name>CatalogExportController</name>
    <message>
        <source>Embroidery pattern catalog</source>
        <translation>Catalogus met borduurontwerpen</translation>
    </message>
    <message>
        <source>The catalog could not be saved.</source>
        <translation>De catalogus kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The catalog could not be printed.</source>
        <translation>De catalogus kan niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>PDF-bestanden</translation>
    </message>
    <message>
        <source>Save Catalog as PDF</source>
        <translation>Catalogus opslaan als PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) could not be read and were left out of the catalog.</source>
        <translation>
            <numerusform>%n ontwerp kon niet worden gelezen en is niet in de catalogus opgenomen.</numerusform>
            <numerusform>%n ontwerpen konden niet worden gelezen en zijn niet in de catalogus opgenomen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) have nothing to draw and were left out of the catalog.</source>
        <translation>
            <numerusform>%n ontwerp bevat niets om te tekenen en is niet in de catalogus opgenomen.</numerusform>
            <numerusform>%n ontwerpen bevatten niets om te tekenen en zijn niet in de catalogus opgenomen.</numerusform>
        </translation>
    </message>
    <message>
        <source>No catalog was made: none of the chosen designs can be drawn.</source>
        <translation>Er is geen catalogus gemaakt: geen van de gekozen ontwerpen kan worden getekend.</translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) could not be read.</source>
        <translation>
            <numerusform>%n ontwerp kon niet worden gelezen.</numerusform>
            <numerusform>%n ontwerpen konden niet worden gelezen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) have nothing to draw.</source>
        <translation>
            <numerusform>%n ontwerp bevat niets om te tekenen.</numerusform>
            <numerusform>%n ontwerpen bevatten niets om te tekenen.</numerusform>
        </translation>
    </message>
    <message>
        <source>It was not read: preview generation is paused.</source>
        <translation>Het is niet gelezen: het genereren van voorbeelden is gepauzeerd.</translation>
    </message>
    <message>
        <source>The file changed while it was read.</source>
        <translation>Het bestand is gewijzigd terwijl het werd gelezen.</translation>
    </message>
</context>
<context>
    <name>CatalogExportDialog</name>
    <message>
        <source>Export Catalog</source>
        <translation>Catalogus exporteren</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Ontwerpen</translation>
    </message>
    <message>
        <source>All designs (%1)</source>
        <translation>Alle ontwerpen (%1)</translation>
    </message>
    <message>
        <source>Currently visible designs (%1)</source>
        <translation>Momenteel zichtbare ontwerpen (%1)</translation>
    </message>
    <message>
        <source>Selected designs (%1)</source>
        <translation>Geselecteerde ontwerpen (%1)</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Papierformaat</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF opslaan</translation>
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
        <translation>Pagina %1</translation>
    </message>
</context>
<context>
    <name>ColorsBox</name>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>Kleurnaam</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Kleurenkaart</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>ongedefinieerd</translation>
    </message>
</context>
<context>
    <name>DesignActionsMenu</name>
    <message numerus="yes">
        <source>%n designs selected</source>
        <translation>
            <numerusform>%n ontwerp geselecteerd</numerusform>
            <numerusform>%n ontwerpen geselecteerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n folders)</source>
        <translation>
            <numerusform>%1 (%n map)</numerusform>
            <numerusform>%1 (%n mappen)</numerusform>
        </translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Openen met standaard-app</translation>
    </message>
    <message>
        <source>Go to Folder</source>
        <translation>Naar map gaan</translation>
    </message>
    <message>
        <source>“%1” is no longer there.</source>
        <translation>“%1” is er niet meer.</translation>
    </message>
    <message>
        <source>It has been moved or deleted since the last scan, or its drive is not connected.</source>
        <translation>Het is sinds de laatste scan verplaatst of verwijderd, of het station is niet aangesloten.</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Weergeven in bestandsbeheerder</translation>
    </message>
</context>
<context>
    <name>DesignFailure</name>
    <message>
        <source>The design could not be read: %1</source>
        <translation>Het ontwerp kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Het bestand kon niet worden geopend.</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Het bestand kon niet worden geopend: %1</translation>
    </message>
    <message>
        <source>The design could not be read.</source>
        <translation>Het ontwerp kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The design stopped the preview maker before and is not read again.</source>
        <translation>Dit ontwerp heeft het maken van voorbeelden eerder gestopt en wordt niet opnieuw gelezen.</translation>
    </message>
    <message>
        <source>The design has nothing to draw.</source>
        <translation>Het ontwerp bevat niets om te tekenen.</translation>
    </message>
</context>
<context>
    <name>DesignMimeTypes</name>
    <message>
        <source>%1 embroidery design</source>
        <translation>Borduurontwerp %1</translation>
    </message>
</context>
<context>
    <name>DirectoriesBox</name>
    <message>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>No folders yet</source>
        <translation>Nog geen mappen</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Map toevoegen</translation>
    </message>
</context>
<context>
    <name>DirectoryModel</name>
    <message>
        <source>Directories</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>%1 [missing]</source>
        <translation>%1 [ontbreekt]</translation>
    </message>
</context>
<context>
    <name>DropController</name>
    <message>
        <source>Several folders are named &apos;%1&apos;</source>
        <translation>Er zijn meerdere mappen met de naam &apos;%1&apos;</translation>
    </message>
    <message>
        <source>To use it as the new location of the missing folder, select the missing folder in Folders and click &apos;Select New Location...&apos;</source>
        <translation>Om deze map als nieuwe locatie van de ontbrekende map te gebruiken, selecteert u de ontbrekende map onder Mappen en klikt u op &apos;Nieuwe locatie selecteren...&apos;</translation>
    </message>
    <message>
        <source>It contains %1+ designs.</source>
        <translation>Deze bevat %1+ ontwerpen.</translation>
    </message>
    <message numerus="yes">
        <source>It contains %n designs.</source>
        <translation>
            <numerusform>Deze bevat %n ontwerp.</numerusform>
            <numerusform>Deze bevat %n ontwerpen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add folder &apos;%1&apos; to your library?</source>
        <translation>Map &apos;%1&apos; aan uw bibliotheek toevoegen?</translation>
    </message>
    <message>
        <source>Nothing to add</source>
        <translation>Niets om toe te voegen</translation>
    </message>
    <message>
        <source>hemloomZidididaz keeps your embroidery designs in order: drop design files or the folder containing them.

Supported formats: %1</source>
        <translation>hemloomZidididaz houdt uw borduurontwerpen op orde: sleep ontwerpbestanden of de map waarin ze staan hierheen.

Ondersteunde formaten: %1</translation>
    </message>
</context>
<context>
    <name>DropOfferDialog</name>
    <message>
        <source>Add folders</source>
        <translation>Mappen toevoegen</translation>
    </message>
    <message>
        <source>Add the folders containing the dropped designs to your library?</source>
        <translation>De mappen met de neergezette ontwerpen aan uw bibliotheek toevoegen?</translation>
    </message>
    <message>
        <source>%1 (%2+ designs)</source>
        <translation>%1 (%2+ ontwerpen)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n designs)</source>
        <translation>
            <numerusform>%1 (%n ontwerp)</numerusform>
            <numerusform>%1 (%n ontwerpen)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Not copied: the selected design %1 has the same file name.</source>
        <translation>Niet gekopieerd: het geselecteerde ontwerp %1 heeft dezelfde bestandsnaam.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be copied.</source>
        <translation>
            <numerusform>%n bestand wordt gekopieerd.</numerusform>
            <numerusform>%n bestanden worden gekopieerd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy embroidery files to USB</source>
        <translation>Borduurbestanden naar USB kopiëren</translation>
    </message>
    <message>
        <source>Select target:</source>
        <translation>Doel selecteren:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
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
        <translation>Geen verwisselbare USB-stick gevonden</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no longer on your drive.</source>
        <translation>
            <numerusform>%n bestand staat niet meer op uw schijf.</numerusform>
            <numerusform>%n bestanden staan niet meer op uw schijf.</numerusform>
        </translation>
    </message>
    <message>
        <source>They may have been moved, renamed, deleted, or are on a drive that is not connected. Use Rescan to update your library.</source>
        <translation>Ze zijn mogelijk verplaatst, hernoemd of verwijderd, of ze staan op een station dat niet is aangesloten. Gebruik Opnieuw scannen om uw bibliotheek bij te werken.</translation>
    </message>
    <message numerus="yes">
        <source>Copy the remaining %n file(s)?</source>
        <translation>
            <numerusform>Het resterende %n bestand kopiëren?</numerusform>
            <numerusform>De resterende %n bestanden kopiëren?</numerusform>
        </translation>
    </message>
    <message>
        <source>The USB drive is full.</source>
        <translation>De USB-stick is vol.</translation>
    </message>
    <message>
        <source>%1 needed, %2 available.</source>
        <translation>%1 nodig, %2 beschikbaar.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied.</source>
        <translation>
            <numerusform>%n bestand is niet gekopieerd.</numerusform>
            <numerusform>%n bestanden zijn niet gekopieerd.</numerusform>
        </translation>
    </message>
    <message>
        <source>The USB drive is no longer available.</source>
        <translation>De USB-stick is niet meer beschikbaar.</translation>
    </message>
    <message>
        <source>Re-connect the drive and try again.</source>
        <translation>Sluit de stick opnieuw aan en probeer het nogmaals.</translation>
    </message>
    <message>
        <source>The USB drive is write-protected.</source>
        <translation>De USB-stick is tegen schrijven beveiligd.</translation>
    </message>
    <message>
        <source>Check the write-protection switch on the drive.</source>
        <translation>Controleer de schrijfbeveiligingsschakelaar op de stick.</translation>
    </message>
    <message>
        <source>Not enough free space on the USB drive.</source>
        <translation>Onvoldoende vrije ruimte op de USB-stick.</translation>
    </message>
    <message>
        <source>Failed to copy file to the USB drive.</source>
        <translation>Kopiëren van het bestand naar de USB-stick is mislukt.</translation>
    </message>
    <message>
        <source>Security software may be blocking access to the drive.</source>
        <translation>Mogelijk blokkeert beveiligingssoftware de toegang tot de stick.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s) to the USB drive.</source>
        <translation>
            <numerusform>Kopiëren van %n bestand naar de USB-stick is mislukt.</numerusform>
            <numerusform>Kopiëren van %n bestanden naar de USB-stick is mislukt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Technical detail: %1</source>
        <translation>Technisch detail: %1</translation>
    </message>
    <message>
        <source>Copying file %1...</source>
        <translation>Bestand %1 wordt gekopieerd...</translation>
    </message>
    <message>
        <source>A complete copy was saved as %1 but could not be renamed.</source>
        <translation>Een volledige kopie is opgeslagen als %1, maar kon niet worden hernoemd.</translation>
    </message>
    <message>
        <source>The file is no longer on your drive.</source>
        <translation>Het bestand staat niet meer op uw schijf.</translation>
    </message>
    <message>
        <source>Copying was cancelled.</source>
        <translation>Het kopiëren is geannuleerd.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were copied successfully.</source>
        <translation>
            <numerusform>%n bestand is met succes gekopieerd.</numerusform>
            <numerusform>%n bestanden zijn met succes gekopieerd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Use Rescan to update your library.</source>
        <translation>Gebruik Opnieuw scannen om uw bibliotheek bij te werken.</translation>
    </message>
    <message numerus="yes">
        <source>%n further file(s) were not copied.</source>
        <translation>
            <numerusform>Nog %n bestand is niet gekopieerd.</numerusform>
            <numerusform>Nog %n bestanden zijn niet gekopieerd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be copied.</source>
        <translation>
            <numerusform>%n bestand kon niet worden gekopieerd.</numerusform>
            <numerusform>%n bestanden konden niet worden gekopieerd.</numerusform>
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
        <translation>Type:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Available once importing finishes</source>
        <translation>Beschikbaar zodra het importeren is voltooid</translation>
    </message>
</context>
<context>
    <name>FolderActionsMenu</name>
    <message>
        <source>Open in File Manager</source>
        <translation>Openen in bestandsbeheerder</translation>
    </message>
</context>
<context>
    <name>FolderHintImage</name>
    <message>
        <source>Documents</source>
        <comment>example parent folder in the first-start illustration</comment>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>My Embroidery Files</source>
        <comment>the folder the user should select, in the first-start illustration</comment>
        <translation>Mijn borduurbestanden</translation>
    </message>
    <message>
        <source>Flowers</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Bloemen</translation>
    </message>
    <message>
        <source>Animals</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Dieren</translation>
    </message>
    <message>
        <source>Select this folder</source>
        <comment>callout in the first-start illustration</comment>
        <translation>Selecteer deze map</translation>
    </message>
</context>
<context>
    <name>HemloomApplication</name>
    <message>
        <source>Data folder</source>
        <translation>Gegevensmap</translation>
    </message>
    <message>
        <source>Your data folder could not be moved to the program&apos;s new name.
The program keeps using %1.</source>
        <translation>Uw gegevensmap kon niet naar de nieuwe naam van het programma worden verplaatst.
Het programma blijft %1 gebruiken.</translation>
    </message>
    <message>
        <source>Reveal Diagnostic Log</source>
        <translation>Diagnoselogboek weergeven</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>Onverwerkte uitzondering opgevangen:&lt;br/&gt;%1&lt;br/&gt;Meld dit aan %2</translation>
    </message>
    <message>
        <source>Preview generation stays paused for this session.
Verification will be offered again on the next launch.</source>
        <translation>Het genereren van voorbeelden blijft voor deze sessie gepauzeerd.
De controle wordt bij de volgende start opnieuw aangeboden.</translation>
    </message>
    <message>
        <source>Preview generation paused</source>
        <translation>Genereren van voorbeelden gepauzeerd</translation>
    </message>
    <message>
        <source>Preview generation keeps crashing and has been paused.
Please contact %1.</source>
        <translation>Het genereren van voorbeelden loopt steeds vast en is gepauzeerd.
Neem contact op met %1.</translation>
    </message>
    <message>
        <source>Your settings cannot be read or kept this time.</source>
        <translation>Uw instellingen kunnen deze keer niet worden gelezen of bewaard.</translation>
    </message>
    <message>
        <source>The settings file is not a regular file:
%1

The program leaves it as it is and runs with the default settings and the default data folder; changes to the settings are lost when it ends. Move that file away to have your settings read and kept again.</source>
        <translation>Het instellingenbestand is geen gewoon bestand:
%1

Het programma laat het zoals het is en werkt met de standaardinstellingen en de standaardgegevensmap; wijzigingen in de instellingen gaan verloren wanneer het wordt afgesloten. Verplaats dat bestand naar een andere plek om uw instellingen weer te laten lezen en bewaren.</translation>
    </message>
    <message>
        <source>A lock file of the settings is not a regular file that you can write:
%1

The program leaves it as it is and runs with the default settings and the default data folder; changes to the settings are lost when it ends. Move that file away to have your settings read and kept again.</source>
        <translation>Een vergrendelingsbestand van de instellingen is geen gewoon bestand waarin u kunt schrijven:
%1

Het programma laat het zoals het is en werkt met de standaardinstellingen en de standaardgegevensmap; wijzigingen in de instellingen gaan verloren wanneer het wordt afgesloten. Verplaats dat bestand naar een andere plek om uw instellingen weer te laten lezen en bewaren.</translation>
    </message>
    <message>
        <source>A lock file of the settings was left in a folder that you cannot write, so it cannot be cleared:
%1

The program leaves it as it is and runs with the default settings and the default data folder; changes to the settings are lost when it ends. Make that folder writable to have your settings read and kept again.</source>
        <translation>Een vergrendelingsbestand van de instellingen is achtergebleven in een map waarin u niet kunt schrijven en kan daarom niet worden verwijderd:
%1

Het programma laat het zoals het is en werkt met de standaardinstellingen en de standaardgegevensmap; wijzigingen in de instellingen gaan verloren wanneer het wordt afgesloten. Maak die map schrijfbaar om uw instellingen weer te laten lezen en bewaren.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>hemloomZidididaz Backup files</source>
        <translation>hemloomZidididaz-back-upbestanden</translation>
    </message>
    <message>
        <source>&amp;Add folder...</source>
        <translation>&amp;Map toevoegen...</translation>
    </message>
    <message>
        <source>&amp;Remove folder</source>
        <translation>Map &amp;verwijderen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>&amp;Zoom in</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>&amp;Zoom out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>Copy to USB</source>
        <translation>Naar USB</translation>
    </message>
    <message>
        <source>Re&amp;scan</source>
        <translation>Opnieuw &amp;scannen</translation>
    </message>
    <message>
        <source>Re&amp;load all files</source>
        <translation>Alle bestanden opnieuw &amp;laden</translation>
    </message>
    <message>
        <source>Create &amp;Backup...</source>
        <translation>&amp;Back-up maken...</translation>
    </message>
    <message>
        <source>Restore Bac&amp;kup...</source>
        <translation>Back-up &amp;terugzetten...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>PDF opslaan...</translation>
    </message>
    <message>
        <source>Print catalog...</source>
        <translation>Afdrukken...</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Laden ...</translation>
    </message>
    <message>
        <source>Failed to load configuration:</source>
        <translation>Laden van de configuratie mislukt:</translation>
    </message>
    <message>
        <source>To start fresh, delete this file and restart the application.
This will remove your folder list, tags, and favorites.</source>
        <translation>Om opnieuw te beginnen, verwijdert u dit bestand en start u de toepassing opnieuw.
Hierdoor worden uw mappenlijst, tags en favorieten verwijderd.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Select the folder with your embroidery files</source>
        <translation>Selecteer de map met uw borduurbestanden</translation>
    </message>
    <message>
        <source>Subfolders cannot be removed</source>
        <translation>Submappen kunnen niet worden verwijderd</translation>
    </message>
    <message>
        <source>Select the top-level folder to remove it.</source>
        <translation>Selecteer de bovenste map om deze te verwijderen.</translation>
    </message>
    <message>
        <source>Remove selected folder from list?</source>
        <translation>Geselecteerde map uit de lijst verwijderen?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no longer accessible.</source>
        <translation>
            <numerusform>%n bestand is niet meer toegankelijk.</numerusform>
            <numerusform>%n bestanden zijn niet meer toegankelijk.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select New Location</source>
        <translation>Nieuwe locatie selecteren</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in your library</source>
        <translation>&apos;%1&apos; staat al in uw bibliotheek</translation>
    </message>
    <message numerus="yes">
        <source>%n new design(s) will be added.</source>
        <translation>
            <numerusform>%n nieuw ontwerp wordt toegevoegd.</numerusform>
            <numerusform>%n nieuwe ontwerpen worden toegevoegd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing design(s) will be removed.</source>
        <translation>
            <numerusform>%n ontbrekend ontwerp wordt verwijderd.</numerusform>
            <numerusform>%n ontbrekende ontwerpen worden verwijderd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Use &apos;%1&apos; as the new location of &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; gebruiken als nieuwe locatie van &apos;%2&apos;?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Add as New Folder</source>
        <translation>Toevoegen als nieuwe map</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Back-up maken</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Back-up mislukt</translation>
    </message>
    <message>
        <source>Could not create backup file.</source>
        <translation>Kan geen back-upbestand maken.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Back-up terugzetten</translation>
    </message>
    <message>
        <source>Restore backup?</source>
        <translation>Back-up terugzetten?</translation>
    </message>
    <message>
        <source>This will replace your current configuration with the backup.</source>
        <translation>Hiermee wordt uw huidige configuratie vervangen door de back-up.</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>Terugzetten mislukt</translation>
    </message>
    <message>
        <source>No embroidery files selected!</source>
        <translation>Geen borduurbestanden geselecteerd!</translation>
    </message>
    <message>
        <source>Please select the files you want to copy to your USB drive.</source>
        <translation>Selecteer de bestanden die u naar uw USB-stick wilt kopiëren.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library</source>
        <translation>Kan uw bibliotheek niet opslaan</translation>
    </message>
    <message>
        <source>Your library could not be saved.</source>
        <translation>Uw bibliotheek kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Your disk may be full. Free up some space and try again, or save a backup of your library to another location.</source>
        <translation>Uw schijf is mogelijk vol. Maak ruimte vrij en probeer het opnieuw, of sla een back-up van uw bibliotheek op een andere locatie op.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Save a Backup…</source>
        <translation>Back-up opslaan…</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Afsluiten zonder opslaan</translation>
    </message>
    <message>
        <source>Save Library Backup</source>
        <translation>Back-up van bibliotheek opslaan</translation>
    </message>
    <message>
        <source>Could not write the backup to that location.</source>
        <translation>Kan de back-up niet naar die locatie schrijven.</translation>
    </message>
    <message>
        <source>Your library file was changed by another program.</source>
        <translation>Uw bibliotheekbestand is door een ander programma gewijzigd.</translation>
    </message>
    <message>
        <source>Your unsaved changes are kept and will be saved over that file.</source>
        <translation>Uw niet-opgeslagen wijzigingen blijven behouden en worden over dat bestand heen opgeslagen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library — will retry on the next change.</source>
        <translation>Kan uw bibliotheek niet opslaan — nieuwe poging bij de volgende wijziging.</translation>
    </message>
    <message numerus="yes">
        <source>%1

Remove them from your hemloomZidididaz library? This will also remove tags, notes, and favorites for these files.</source>
        <translation>
            <numerusform>%1

Uit uw hemloomZidididaz-bibliotheek verwijderen? Hiermee worden ook de tags, notities en favorieten van dit bestand verwijderd.</numerusform>
            <numerusform>%1

Uit uw hemloomZidididaz-bibliotheek verwijderen? Hiermee worden ook de tags, notities en favorieten van deze bestanden verwijderd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1

%n design(s) in this folder have tags, notes, or favorites, which will be lost, even if you add the folder again.</source>
        <translation>
            <numerusform>%1

%n ontwerp in deze map heeft tags, notities of favorieten, die verloren gaan, ook als u de map opnieuw toevoegt.</numerusform>
            <numerusform>%1

%n ontwerpen in deze map hebben tags, notities of favorieten, die verloren gaan, ook als u de map opnieuw toevoegt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) found in the new location will keep their tags, notes, and favorites.</source>
        <translation>
            <numerusform>%n ontwerp dat op de nieuwe locatie is gevonden, behoudt zijn tags, notities en favorieten.</numerusform>
            <numerusform>%n ontwerpen die op de nieuwe locatie zijn gevonden, behouden hun tags, notities en favorieten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them have tags, notes, or favorites, which will be lost.</source>
        <translation>
            <numerusform>%n daarvan heeft tags, notities of favorieten, die verloren gaan.</numerusform>
            <numerusform>%n daarvan hebben tags, notities of favorieten, die verloren gaan.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewsArea</name>
    <message>
        <source>Learn more</source>
        <translation>Meer informatie</translation>
    </message>
</context>
<context>
    <name>OnboardingMonitorWindow</name>
    <message>
        <source>Onboarding Monitor</source>
        <translation>Onboarding-monitor</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Onboarding tracking is disabled this session.

Reason: %1</source>
        <translation>Onboarding-tracking is voor deze sessie uitgeschakeld.

Reden: %1</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System language</source>
        <translation>Systeemtaal</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Taal gewijzigd</translation>
    </message>
    <message>
        <source>Please restart the application to apply the new language.</source>
        <translation>Start de toepassing opnieuw om de nieuwe taal toe te passen.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>use imperial units (inch)</source>
        <translation>imperiale eenheden gebruiken (inch)</translation>
    </message>
    <message>
        <source>Tags, notes and design previews are stored in this directory:</source>
        <translation>Tags, notities en voorbeelden van ontwerpen worden in deze map opgeslagen:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Openen...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>&lt;b&gt;hemloomZidididaz updates&lt;/b&gt;</source>
        <translation>&lt;b&gt;hemloomZidididaz-updates&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatisch controleren op updates</translation>
    </message>
    <message>
        <source>Include beta updates (always enabled for beta versions)</source>
        <translation>Bèta-updates meenemen (altijd ingeschakeld voor bètaversies)</translation>
    </message>
    <message>
        <source>Enable data collection</source>
        <translation>Gegevensverzameling inschakelen</translation>
    </message>
    <message>
        <source>Updates &amp;&amp; Privacy</source>
        <translation>Updates &amp;&amp; privacy</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your random user id: %1</source>
        <translation>Uw willekeurige gebruikers-id: %1</translation>
    </message>
</context>
<context>
    <name>PreviewBrowser</name>
    <message>
        <source>Add the folder that contains your embroidery files</source>
        <translation>Voeg de map met uw borduurbestanden toe</translation>
    </message>
    <message>
        <source>hemloomZidididaz finds all designs in that folder and in all its subfolders.</source>
        <translation>hemloomZidididaz vindt alle ontwerpen in die map en in al haar submappen.</translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation>Map toevoegen...</translation>
    </message>
    <message>
        <source>or drop files and folders here</source>
        <translation>of sleep bestanden en mappen hierheen</translation>
    </message>
    <message>
        <source>Select a folder to browse embroidery files</source>
        <translation>Selecteer een map om borduurbestanden te bekijken</translation>
    </message>
    <message>
        <source>Folder not available:</source>
        <translation>Map niet beschikbaar:</translation>
    </message>
    <message>
        <source>Select New Location...</source>
        <translation>Nieuwe locatie selecteren...</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Verwijderen uit bibliotheek</translation>
    </message>
    <message>
        <source>This folder contains no embroidery files</source>
        <translation>Deze map bevat geen borduurbestanden</translation>
    </message>
    <message numerus="yes">
        <source>%n more files hidden by active filters</source>
        <translation>
            <numerusform>Nog %n bestand verborgen door actieve filters</numerusform>
            <numerusform>Nog %n bestanden verborgen door actieve filters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n files are hidden by active filters</source>
        <translation>
            <numerusform>Het enige bestand is verborgen door actieve filters</numerusform>
            <numerusform>Alle %n bestanden zijn verborgen door actieve filters</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Filters wissen</translation>
    </message>
</context>
<context>
    <name>PreviewSheet</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>Preparing %1</source>
        <translation>%1 wordt voorbereid</translation>
    </message>
    <message>
        <source>Cannot read backup file.</source>
        <translation>Kan het back-upbestand niet lezen.</translation>
    </message>
    <message>
        <source>Backup file does not contain project data.</source>
        <translation>Het back-upbestand bevat geen projectgegevens.</translation>
    </message>
    <message>
        <source>Backup file is not a valid hemloomZidididaz backup.</source>
        <translation>Het back-upbestand is geen geldige hemloomZidididaz-back-up.</translation>
    </message>
    <message>
        <source>Cannot write project file.</source>
        <translation>Het projectbestand kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>This backup uses project format %1; this build restores up to format %2.</source>
        <translation>Deze back-up gebruikt projectformaat %1; deze versie kan tot en met formaat %2 terugzetten.</translation>
    </message>
    <message>
        <source>This backup uses text schema %1; this build restores up to schema %2.</source>
        <translation>Deze back-up gebruikt tekstschema %1; deze versie kan tot en met schema %2 terugzetten.</translation>
    </message>
</context>
<context>
    <name>ProjectSynchronizer</name>
    <message>
        <source>Aborting...</source>
        <translation>Bezig met afbreken...</translation>
    </message>
    <message>
        <source>Checking designs %1 of %2</source>
        <translation>Ontwerpen controleren: %1 van %2</translation>
    </message>
    <message>
        <source>Matching %1</source>
        <translation>%1 wordt vergeleken</translation>
    </message>
    <message>
        <source>Reconnecting %1</source>
        <translation>%1 wordt opnieuw gekoppeld</translation>
    </message>
    <message>
        <source>Importer error:</source>
        <translation>Importfout:</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>%1 wordt geladen</translation>
    </message>
</context>
<context>
    <name>PropertiesBox</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>Steken</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notities:</translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation>Tags:</translation>
    </message>
    <message>
        <source>none selected</source>
        <translation>geen geselecteerd</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n geselecteerd</numerusform>
            <numerusform>%n geselecteerd</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Flushing all settings</source>
        <translation>Alle instellingen worden weggeschreven</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid hemloomZidididaz project file</source>
        <translation>&apos;%1&apos; is geen geldig hemloomZidididaz-projectbestand</translation>
    </message>
    <message>
        <source>Failed to open file &apos;%1&apos;</source>
        <translation>Kan bestand &apos;%1&apos; niet openen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a &apos;%2&apos; file, not a hemloomZidididaz project</source>
        <translation>&apos;%1&apos; is een &apos;%2&apos;-bestand, geen hemloomZidididaz-project</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses text schema %2; this build reads up to schema %3.</source>
        <translation>&apos;%1&apos; gebruikt tekstschema %2; deze versie leest tot en met schema %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a hemloomZidididaz project file</source>
        <translation>&apos;%1&apos; is geen hemloomZidididaz-projectbestand</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no valid format version</source>
        <translation>&apos;%1&apos; heeft geen geldige formaatversie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses project format %2; this build reads up to format %3.</source>
        <translation>&apos;%1&apos; gebruikt projectformaat %2; deze versie leest tot en met formaat %3.</translation>
    </message>
    <message>
        <source>XML parser error: %1</source>
        <translation>XML-parserfout: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; nests its elements more than %2 levels deep; it is no hemloomZidididaz project file</source>
        <translation>&apos;%1&apos; nest zijn elementen meer dan %2 niveaus diep; het is geen hemloomZidididaz-projectbestand</translation>
    </message>
    <message>
        <source>XML parser error: %1 (line %2)</source>
        <translation>XML-parserfout: %1 (regel %2)</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>Onbekend lijstelement &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Corrupt project: file references unknown thread id %1</source>
        <translation>Beschadigd project: bestand verwijst naar onbekende garen-ID %1</translation>
    </message>
    <message>
        <source>Corrupt project: no thread id left in pool</source>
        <translation>Beschadigd project: geen vrije garen-ID meer in pool</translation>
    </message>
    <message>
        <source>Corrupt project: invalid thread id %1 in pool</source>
        <translation>Beschadigd project: ongeldige garen-ID %1 in pool</translation>
    </message>
    <message>
        <source>Corrupt project: duplicate thread id %1 in pool</source>
        <translation>Beschadigd project: dubbele garen-ID %1 in pool</translation>
    </message>
    <message>
        <source>Exporting embroidery pattern %1/%2...</source>
        <translation>Borduurontwerp %1/%2 wordt geëxporteerd...</translation>
    </message>
    <message>
        <source>any</source>
        <translation>willekeurig</translation>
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
        <translation>b</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>&lt;enter tag name&gt;</source>
        <translation>&lt;tagnaam invoeren&gt;</translation>
    </message>
    <message>
        <source>- show all files -</source>
        <translation>- alle bestanden weergeven -</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds more than any hemloomZidididaz library: over %2 designs and thread colours, or over %3 MiB of texts and lists</source>
        <translation>&apos;%1&apos; bevat meer dan welke hemloomZidididaz-bibliotheek ook: meer dan %2 ontwerpen en garenkleuren, of meer dan %3 MiB aan teksten en lijsten</translation>
    </message>
</context>
<context>
    <name>SizeFilterPanel</name>
    <message>
        <source>include rotated designs</source>
        <translation>gedraaide ontwerpen meenemen</translation>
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
        <translation>Breedte (%1):</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <translation>Hoogte (%1):</translation>
    </message>
</context>
<context>
    <name>StatisticsConsentDialog</name>
    <message>
        <source>Usage statistics</source>
        <translation>Gebruiksstatistieken</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepteren</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Weigeren</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Preparing…</source>
        <translation>Voorbereiden…</translation>
    </message>
    <message>
        <source>Importing designs %1 of %2</source>
        <translation>Ontwerpen importeren: %1 van %2</translation>
    </message>
</context>
<context>
    <name>TagLabel</name>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on all selected files.</source>
        <translation>De tag &lt;b&gt;%1&lt;/b&gt; is aan alle geselecteerde bestanden toegekend.</translation>
    </message>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on some of the selected files.</source>
        <translation>De tag &lt;b&gt;%1&lt;/b&gt; is aan een deel van de geselecteerde bestanden toegekend.</translation>
    </message>
    <message>
        <source>Remove tag &lt;b&gt;%1&lt;/b&gt; from all selected files</source>
        <translation>Tag &lt;b&gt;%1&lt;/b&gt; verwijderen van alle geselecteerde bestanden</translation>
    </message>
</context>
<context>
    <name>TagListWidget</name>
    <message>
        <source>- untagged files -</source>
        <translation>- bestanden zonder tags -</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos;</source>
        <translation>&apos;%1&apos; verwijderen</translation>
    </message>
    <message>
        <source>Rename &apos;%1&apos;</source>
        <translation>&apos;%1&apos; hernoemen</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n tags</source>
        <translation>
            <numerusform>%n tag verwijderen</numerusform>
            <numerusform>%n tags verwijderen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagWidget</name>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Select an existing tag from the drop down list or enter a new tag. The tag is added to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Selecteer een bestaande tag in de vervolgkeuzelijst of voer een nieuwe tag in. De tag wordt aan alle geselecteerde bestanden toegevoegd.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Add tag to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tag aan alle geselecteerde bestanden toevoegen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>Tagnaam niet toegestaan!</translation>
    </message>
    <message>
        <source>add tag &apos;%1&apos;</source>
        <translation>tag &apos;%1&apos; toevoegen</translation>
    </message>
    <message>
        <source>remove tag &apos;%1&apos;</source>
        <translation>tag &apos;%1&apos; verwijderen</translation>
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
        <translation>Lege tagnaam niet toegestaan!</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>Tagnaam niet toegestaan!</translation>
    </message>
    <message>
        <source>Tag with this name already exists!</source>
        <translation>Er bestaat al een tag met deze naam!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>rename tag</source>
        <translation>tag hernoemen</translation>
    </message>
    <message numerus="yes">
        <source>This tag is attached to %n files</source>
        <translation>
            <numerusform>Deze tag is aan %n bestand toegekend</numerusform>
            <numerusform>Deze tag is aan %n bestanden toegekend</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleting the tag will also remove it from these files. Continue?</source>
        <translation>
            <numerusform>Als u de tag verwijdert, wordt deze ook van dit bestand verwijderd. Doorgaan?</numerusform>
            <numerusform>Als u de tag verwijdert, wordt deze ook van deze bestanden verwijderd. Doorgaan?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected tags are attached to %n files and will also be removed from them.</source>
        <translation>
            <numerusform>De geselecteerde tags zijn aan %n bestand toegekend en worden daar ook van verwijderd.</numerusform>
            <numerusform>De geselecteerde tags zijn aan %n bestanden toegekend en worden daar ook van verwijderd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n tags?</source>
        <translation>
            <numerusform>%n tag verwijderen?</numerusform>
            <numerusform>%n tags verwijderen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n unused tags?</source>
        <translation>
            <numerusform>%n ongebruikte tag verwijderen?</numerusform>
            <numerusform>%n ongebruikte tags verwijderen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>Tag toevoegen</translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation>Tag verwijderen</translation>
    </message>
    <message>
        <source>Rename tag</source>
        <translation>Tag hernoemen</translation>
    </message>
    <message>
        <source>Remove all unused tags</source>
        <translation>Alle ongebruikte tags verwijderen</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alles weergeven</translation>
    </message>
    <message>
        <source>Ctrl+click to combine tags</source>
        <translation>Ctrl+klik om tags te combineren</translation>
    </message>
    <message>
        <source>Hide this tip</source>
        <translation>Deze tip verbergen</translation>
    </message>
</context>
<context>
    <name>VerificationDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Submit files</source>
        <translation>Bestanden verzenden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Verifying design files</source>
        <translation>Ontwerpbestanden controleren</translation>
    </message>
    <message>
        <source>hemloomZidididaz closed unexpectedly while generating previews.
Your design files are being checked — this happens only once.</source>
        <translation>hemloomZidididaz is onverwacht afgesloten tijdens het genereren van voorbeelden.
Uw ontwerpbestanden worden gecontroleerd — dit gebeurt maar één keer.</translation>
    </message>
    <message>
        <source>Submitting sends these design files to Velmora GmbH solely for debugging and fixing hemloomZidididaz. We do not use them for any other purpose. The files are transmitted through an encrypted connection and processed according to our </source>
        <translation>Door te verzenden stuurt u deze ontwerpbestanden naar Velmora GmbH, uitsluitend om fouten in hemloomZidididaz op te sporen en te verhelpen. We gebruiken ze voor geen enkel ander doel. De bestanden worden via een versleutelde verbinding verzonden en verwerkt volgens ons </translation>
    </message>
    <message>
        <source>privacy policy</source>
        <translation>privacybeleid</translation>
    </message>
    <message numerus="yes">
        <source>%n design file(s) crashed preview generation and were skipped.</source>
        <translation>
            <numerusform>%n ontwerpbestand liet het genereren van voorbeelden vastlopen en is overgeslagen.</numerusform>
            <numerusform>%n ontwerpbestanden lieten het genereren van voorbeelden vastlopen en zijn overgeslagen.</numerusform>
        </translation>
    </message>
</context>
</TS>
