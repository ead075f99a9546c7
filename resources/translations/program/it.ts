<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BackgroundImportHelpProvider</name>
    <message>
        <source>We&apos;re importing your designs — feel free to start browsing right away! Things may feel a little slow until everything is ready, and the size filters switch on once all files are imported. You can even close the app in the meantime; importing simply picks up again the next time you open it.</source>
        <translation>Importazione dei disegni in corso — puoi iniziare subito a sfogliarli! Finché non è tutto pronto il programma potrebbe essere un po&apos; lento, e i filtri per dimensioni si attivano quando tutti i file sono stati importati. Puoi anche chiudere l&apos;app nel frattempo: l&apos;importazione riprende semplicemente alla prossima apertura.</translation>
    </message>
</context>
<context>
    <name>CatalogExportController</name>
    <message>
        <source>Embroidery pattern catalog</source>
        <translation>Catalogo di disegni da ricamo</translation>
    </message>
    <message>
        <source>The catalog could not be saved.</source>
        <translation>Impossibile salvare il catalogo.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The catalog could not be printed.</source>
        <translation>Impossibile stampare il catalogo.</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>File PDF</translation>
    </message>
    <message>
        <source>Save Catalog as PDF</source>
        <translation>Salva catalogo come PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) could not be read and were left out of the catalog.</source>
        <translation>
            <numerusform>Non è stato possibile leggere %n disegno, escluso dal catalogo.</numerusform>
            <numerusform>Non è stato possibile leggere %n disegni, esclusi dal catalogo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) have nothing to draw and were left out of the catalog.</source>
        <translation>
            <numerusform>%n disegno non contiene nulla da tracciare, escluso dal catalogo.</numerusform>
            <numerusform>%n disegni non contengono nulla da tracciare, esclusi dal catalogo.</numerusform>
        </translation>
    </message>
    <message>
        <source>No catalog was made: none of the chosen designs can be drawn.</source>
        <translation>Nessun catalogo creato: nessuno dei disegni scelti può essere disegnato.</translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) could not be read.</source>
        <translation>
            <numerusform>Non è stato possibile leggere %n disegno.</numerusform>
            <numerusform>Non è stato possibile leggere %n disegni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) have nothing to draw.</source>
        <translation>
            <numerusform>%n disegno non contiene nulla da tracciare.</numerusform>
            <numerusform>%n disegni non contengono nulla da tracciare.</numerusform>
        </translation>
    </message>
    <message>
        <source>It was not read: preview generation is paused.</source>
        <translation>Non è stato letto: la generazione delle anteprime è sospesa.</translation>
    </message>
    <message>
        <source>The file changed while it was read.</source>
        <translation>Il file è cambiato durante la lettura.</translation>
    </message>
</context>
<context>
    <name>CatalogExportDialog</name>
    <message>
        <source>Export Catalog</source>
        <translation>Esporta catalogo</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Disegni</translation>
    </message>
    <message>
        <source>All designs (%1)</source>
        <translation>Tutti i disegni (%1)</translation>
    </message>
    <message>
        <source>Currently visible designs (%1)</source>
        <translation>Disegni attualmente visibili (%1)</translation>
    </message>
    <message>
        <source>Selected designs (%1)</source>
        <translation>Disegni selezionati (%1)</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Formato carta</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>Letter USA</translation>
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
        <translation>Colori</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>Nome colore</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Tabella filati</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>non definito</translation>
    </message>
</context>
<context>
    <name>DesignActionsMenu</name>
    <message numerus="yes">
        <source>%n designs selected</source>
        <translation>
            <numerusform>%n disegno selezionato</numerusform>
            <numerusform>%n disegni selezionati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n folders)</source>
        <translation>
            <numerusform>%1 (%n cartella)</numerusform>
            <numerusform>%1 (%n cartelle)</numerusform>
        </translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Apri con l&apos;app predefinita</translation>
    </message>
    <message>
        <source>Go to Folder</source>
        <translation>Vai alla cartella</translation>
    </message>
    <message>
        <source>“%1” is no longer there.</source>
        <translation>“%1” non esiste più.</translation>
    </message>
    <message>
        <source>It has been moved or deleted since the last scan, or its drive is not connected.</source>
        <translation>È stato spostato o eliminato dopo l&apos;ultima scansione, oppure la sua unità non è collegata.</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostra nel gestore di file</translation>
    </message>
</context>
<context>
    <name>DesignFailure</name>
    <message>
        <source>The design could not be read: %1</source>
        <translation>Impossibile leggere il disegno: %1</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>The design could not be read.</source>
        <translation>Impossibile leggere il disegno.</translation>
    </message>
    <message>
        <source>The design stopped the preview maker before and is not read again.</source>
        <translation>Il disegno ha già interrotto la creazione delle anteprime e non viene più letto.</translation>
    </message>
    <message>
        <source>The design has nothing to draw.</source>
        <translation>Il disegno non contiene nulla da tracciare.</translation>
    </message>
</context>
<context>
    <name>DesignMimeTypes</name>
    <message>
        <source>%1 embroidery design</source>
        <translation>Disegno da ricamo %1</translation>
    </message>
</context>
<context>
    <name>DirectoriesBox</name>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>No folders yet</source>
        <translation>Ancora nessuna cartella</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
</context>
<context>
    <name>DirectoryModel</name>
    <message>
        <source>Directories</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>%1 [missing]</source>
        <translation>%1 [mancante]</translation>
    </message>
</context>
<context>
    <name>DropController</name>
    <message>
        <source>Several folders are named &apos;%1&apos;</source>
        <translation>Più cartelle si chiamano “%1”</translation>
    </message>
    <message>
        <source>To use it as the new location of the missing folder, select the missing folder in Folders and click &apos;Select New Location...&apos;</source>
        <translation>Per usarla come nuova posizione della cartella mancante, seleziona la cartella mancante in Cartelle e fai clic su “Seleziona nuova posizione...”</translation>
    </message>
    <message>
        <source>It contains %1+ designs.</source>
        <translation>Contiene più di %1 disegni.</translation>
    </message>
    <message numerus="yes">
        <source>It contains %n designs.</source>
        <translation>
            <numerusform>Contiene %n disegno.</numerusform>
            <numerusform>Contiene %n disegni.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add folder &apos;%1&apos; to your library?</source>
        <translation>Aggiungere la cartella “%1” alla libreria?</translation>
    </message>
    <message>
        <source>Nothing to add</source>
        <translation>Niente da aggiungere</translation>
    </message>
    <message>
        <source>hemloomZidididaz keeps your embroidery designs in order: drop design files or the folder containing them.

Supported formats: %1</source>
        <translation>hemloomZidididaz tiene in ordine i tuoi disegni da ricamo: trascina qui i file dei disegni o la cartella che li contiene.

Formati supportati: %1</translation>
    </message>
</context>
<context>
    <name>DropOfferDialog</name>
    <message>
        <source>Add folders</source>
        <translation>Aggiungi cartelle</translation>
    </message>
    <message>
        <source>Add the folders containing the dropped designs to your library?</source>
        <translation>Aggiungere alla libreria le cartelle che contengono i disegni trascinati?</translation>
    </message>
    <message>
        <source>%1 (%2+ designs)</source>
        <translation>%1 (più di %2 disegni)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n designs)</source>
        <translation>
            <numerusform>%1 (%n disegno)</numerusform>
            <numerusform>%1 (%n disegni)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Not copied: the selected design %1 has the same file name.</source>
        <translation>Non copiato: il disegno selezionato %1 ha lo stesso nome file.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be copied.</source>
        <translation>
            <numerusform>Verrà copiato %n file.</numerusform>
            <numerusform>Verranno copiati %n file.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy embroidery files to USB</source>
        <translation>Copia file da ricamo su chiavetta USB</translation>
    </message>
    <message>
        <source>Select target:</source>
        <translation>Seleziona destinazione:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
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
        <translation>Nessuna chiavetta USB rimovibile trovata</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no longer on your drive.</source>
        <translation>
            <numerusform>%n file non si trova più sull&apos;unità.</numerusform>
            <numerusform>%n file non si trovano più sull&apos;unità.</numerusform>
        </translation>
    </message>
    <message>
        <source>They may have been moved, renamed, deleted, or are on a drive that is not connected. Use Rescan to update your library.</source>
        <translation>Potrebbero essere stati spostati, rinominati o eliminati, oppure si trovano su un&apos;unità non collegata. Usa Riscansiona per aggiornare la libreria.</translation>
    </message>
    <message numerus="yes">
        <source>Copy the remaining %n file(s)?</source>
        <translation>
            <numerusform>Copiare il file rimanente?</numerusform>
            <numerusform>Copiare i %n file rimanenti?</numerusform>
        </translation>
    </message>
    <message>
        <source>The USB drive is full.</source>
        <translation>La chiavetta USB è piena.</translation>
    </message>
    <message>
        <source>%1 needed, %2 available.</source>
        <translation>Necessari: %1, disponibili: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied.</source>
        <translation>
            <numerusform>%n file non è stato copiato.</numerusform>
            <numerusform>%n file non sono stati copiati.</numerusform>
        </translation>
    </message>
    <message>
        <source>The USB drive is no longer available.</source>
        <translation>La chiavetta USB non è più disponibile.</translation>
    </message>
    <message>
        <source>Re-connect the drive and try again.</source>
        <translation>Ricollega la chiavetta e riprova.</translation>
    </message>
    <message>
        <source>The USB drive is write-protected.</source>
        <translation>La chiavetta USB è protetta da scrittura.</translation>
    </message>
    <message>
        <source>Check the write-protection switch on the drive.</source>
        <translation>Controlla l&apos;interruttore di protezione da scrittura della chiavetta.</translation>
    </message>
    <message>
        <source>Not enough free space on the USB drive.</source>
        <translation>Spazio libero insufficiente sulla chiavetta USB.</translation>
    </message>
    <message>
        <source>Failed to copy file to the USB drive.</source>
        <translation>Impossibile copiare il file sulla chiavetta USB.</translation>
    </message>
    <message>
        <source>Security software may be blocking access to the drive.</source>
        <translation>Un software di sicurezza potrebbe bloccare l&apos;accesso alla chiavetta.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s) to the USB drive.</source>
        <translation>
            <numerusform>Impossibile copiare %n file sulla chiavetta USB.</numerusform>
            <numerusform>Impossibile copiare %n file sulla chiavetta USB.</numerusform>
        </translation>
    </message>
    <message>
        <source>Technical detail: %1</source>
        <translation>Dettaglio tecnico: %1</translation>
    </message>
    <message>
        <source>Copying file %1...</source>
        <translation>Copia del file %1...</translation>
    </message>
    <message>
        <source>A complete copy was saved as %1 but could not be renamed.</source>
        <translation>Una copia completa è stata salvata come %1, ma non è stato possibile rinominarla.</translation>
    </message>
    <message>
        <source>The file is no longer on your drive.</source>
        <translation>Il file non si trova più sull&apos;unità.</translation>
    </message>
    <message>
        <source>Copying was cancelled.</source>
        <translation>Copia annullata.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were copied successfully.</source>
        <translation>
            <numerusform>%n file copiato correttamente.</numerusform>
            <numerusform>%n file copiati correttamente.</numerusform>
        </translation>
    </message>
    <message>
        <source>Use Rescan to update your library.</source>
        <translation>Usa Riscansiona per aggiornare la libreria.</translation>
    </message>
    <message numerus="yes">
        <source>%n further file(s) were not copied.</source>
        <translation>
            <numerusform>%n altro file non è stato copiato.</numerusform>
            <numerusform>Altri %n file non sono stati copiati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be copied.</source>
        <translation>
            <numerusform>Impossibile copiare %n file.</numerusform>
            <numerusform>Impossibile copiare %n file.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Available once importing finishes</source>
        <translation>Disponibile al termine dell&apos;importazione</translation>
    </message>
</context>
<context>
    <name>FolderActionsMenu</name>
    <message>
        <source>Open in File Manager</source>
        <translation>Apri nel gestore di file</translation>
    </message>
</context>
<context>
    <name>FolderHintImage</name>
    <message>
        <source>Documents</source>
        <comment>example parent folder in the first-start illustration</comment>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>My Embroidery Files</source>
        <comment>the folder the user should select, in the first-start illustration</comment>
        <translation>I miei file da ricamo</translation>
    </message>
    <message>
        <source>Flowers</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Fiori</translation>
    </message>
    <message>
        <source>Animals</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Animali</translation>
    </message>
    <message>
        <source>Select this folder</source>
        <comment>callout in the first-start illustration</comment>
        <translation>Seleziona questa cartella</translation>
    </message>
</context>
<context>
    <name>HemloomApplication</name>
    <message>
        <source>Data folder</source>
        <translation>Cartella dati</translation>
    </message>
    <message>
        <source>Your data folder could not be moved to the program&apos;s new name.
The program keeps using %1.</source>
        <translation>Non è stato possibile spostare la cartella dati sotto il nuovo nome del programma.
Il programma continua a usare %1.</translation>
    </message>
    <message>
        <source>Reveal Diagnostic Log</source>
        <translation>Mostra log di diagnostica</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>Rilevata eccezione non gestita:&lt;br/&gt;%1&lt;br/&gt;Segnalala a %2</translation>
    </message>
    <message>
        <source>Preview generation stays paused for this session.
Verification will be offered again on the next launch.</source>
        <translation>La generazione delle anteprime resta sospesa per questa sessione.
La verifica verrà riproposta al prossimo avvio.</translation>
    </message>
    <message>
        <source>Preview generation paused</source>
        <translation>Generazione anteprime sospesa</translation>
    </message>
    <message>
        <source>Preview generation keeps crashing and has been paused.
Please contact %1.</source>
        <translation>La generazione delle anteprime continua a bloccarsi ed è stata sospesa.
Contatta %1.</translation>
    </message>
    <message>
        <source>Your settings cannot be read or kept this time.</source>
        <translation>Questa volta le impostazioni non possono essere lette né conservate.</translation>
    </message>
    <message>
        <source>The settings file is not a regular file:
%1

The program leaves it as it is and runs with the default settings and the default data folder; changes to the settings are lost when it ends. Move that file away to have your settings read and kept again.</source>
        <translation>Il file delle impostazioni non è un file normale:
%1

Il programma lo lascia com&apos;è e funziona con le impostazioni predefinite e la cartella dati predefinita; le modifiche alle impostazioni vanno perse alla chiusura. Sposta quel file altrove perché le impostazioni vengano di nuovo lette e conservate.</translation>
    </message>
    <message>
        <source>A lock file of the settings is not a regular file that you can write:
%1

The program leaves it as it is and runs with the default settings and the default data folder; changes to the settings are lost when it ends. Move that file away to have your settings read and kept again.</source>
        <translation>Un file di blocco delle impostazioni non è un file normale in cui è possibile scrivere:
%1

Il programma lo lascia com&apos;è e funziona con le impostazioni predefinite e la cartella dati predefinita; le modifiche alle impostazioni vanno perse alla chiusura. Sposta quel file altrove perché le impostazioni vengano di nuovo lette e conservate.</translation>
    </message>
    <message>
        <source>A lock file of the settings was left in a folder that you cannot write, so it cannot be cleared:
%1

The program leaves it as it is and runs with the default settings and the default data folder; changes to the settings are lost when it ends. Make that folder writable to have your settings read and kept again.</source>
        <translation>Un file di blocco delle impostazioni è rimasto in una cartella in cui non è possibile scrivere, quindi non può essere rimosso:
%1

Il programma lo lascia com&apos;è e funziona con le impostazioni predefinite e la cartella dati predefinita; le modifiche alle impostazioni vanno perse alla chiusura. Rendi scrivibile quella cartella perché le impostazioni vengano di nuovo lette e conservate.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>hemloomZidididaz Backup files</source>
        <translation>File di backup di hemloomZidididaz</translation>
    </message>
    <message>
        <source>&amp;Add folder...</source>
        <translation>&amp;Aggiungi cartella...</translation>
    </message>
    <message>
        <source>&amp;Remove folder</source>
        <translation>&amp;Rimuovi cartella</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>&amp;Zoom in</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>&amp;Zoom out</source>
        <translation>Ri&amp;duci</translation>
    </message>
    <message>
        <source>Copy to USB</source>
        <translation>Copia su USB</translation>
    </message>
    <message>
        <source>Re&amp;scan</source>
        <translation>Ri&amp;scansiona</translation>
    </message>
    <message>
        <source>Re&amp;load all files</source>
        <translation>Ri&amp;carica tutti i file</translation>
    </message>
    <message>
        <source>Create &amp;Backup...</source>
        <translation>Crea &amp;backup...</translation>
    </message>
    <message>
        <source>Restore Bac&amp;kup...</source>
        <translation>Ripristina bac&amp;kup...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Salva PDF...</translation>
    </message>
    <message>
        <source>Print catalog...</source>
        <translation>Stampa...</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Caricamento ...</translation>
    </message>
    <message>
        <source>Failed to load configuration:</source>
        <translation>Impossibile caricare la configurazione:</translation>
    </message>
    <message>
        <source>To start fresh, delete this file and restart the application.
This will remove your folder list, tags, and favorites.</source>
        <translation>Per ripartire da zero, elimina questo file e riavvia l&apos;applicazione.
Verranno rimossi l&apos;elenco delle cartelle, le etichette e i preferiti.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Select the folder with your embroidery files</source>
        <translation>Seleziona la cartella con i tuoi file da ricamo</translation>
    </message>
    <message>
        <source>Subfolders cannot be removed</source>
        <translation>Le sottocartelle non possono essere rimosse</translation>
    </message>
    <message>
        <source>Select the top-level folder to remove it.</source>
        <translation>Seleziona la cartella di primo livello per rimuoverla.</translation>
    </message>
    <message>
        <source>Remove selected folder from list?</source>
        <translation>Rimuovere la cartella selezionata dall&apos;elenco?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no longer accessible.</source>
        <translation>
            <numerusform>%n file non è più accessibile.</numerusform>
            <numerusform>%n file non sono più accessibili.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select New Location</source>
        <translation>Seleziona nuova posizione</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in your library</source>
        <translation>“%1” è già nella libreria</translation>
    </message>
    <message numerus="yes">
        <source>%n new design(s) will be added.</source>
        <translation>
            <numerusform>Verrà aggiunto %n nuovo disegno.</numerusform>
            <numerusform>Verranno aggiunti %n nuovi disegni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing design(s) will be removed.</source>
        <translation>
            <numerusform>Verrà rimosso %n disegno mancante.</numerusform>
            <numerusform>Verranno rimossi %n disegni mancanti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Use &apos;%1&apos; as the new location of &apos;%2&apos;?</source>
        <translation>Usare “%1” come nuova posizione di “%2”?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Add as New Folder</source>
        <translation>Aggiungi come nuova cartella</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Crea backup</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Backup non riuscito</translation>
    </message>
    <message>
        <source>Could not create backup file.</source>
        <translation>Impossibile creare il file di backup.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Ripristina backup</translation>
    </message>
    <message>
        <source>Restore backup?</source>
        <translation>Ripristinare il backup?</translation>
    </message>
    <message>
        <source>This will replace your current configuration with the backup.</source>
        <translation>La configurazione attuale verrà sostituita dal backup.</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>Ripristino non riuscito</translation>
    </message>
    <message>
        <source>No embroidery files selected!</source>
        <translation>Nessun file da ricamo selezionato!</translation>
    </message>
    <message>
        <source>Please select the files you want to copy to your USB drive.</source>
        <translation>Seleziona i file da copiare sulla chiavetta USB.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library</source>
        <translation>Impossibile salvare la libreria</translation>
    </message>
    <message>
        <source>Your library could not be saved.</source>
        <translation>Non è stato possibile salvare la libreria.</translation>
    </message>
    <message>
        <source>Your disk may be full. Free up some space and try again, or save a backup of your library to another location.</source>
        <translation>Il disco potrebbe essere pieno. Libera spazio e riprova, oppure salva un backup della libreria in un&apos;altra posizione.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Save a Backup…</source>
        <translation>Salva un backup…</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Esci senza salvare</translation>
    </message>
    <message>
        <source>Save Library Backup</source>
        <translation>Salva backup della libreria</translation>
    </message>
    <message>
        <source>Could not write the backup to that location.</source>
        <translation>Impossibile scrivere il backup in quella posizione.</translation>
    </message>
    <message>
        <source>Your library file was changed by another program.</source>
        <translation>Il file della libreria è stato modificato da un altro programma.</translation>
    </message>
    <message>
        <source>Your unsaved changes are kept and will be saved over that file.</source>
        <translation>Le modifiche non salvate vengono mantenute e sovrascriveranno quel file al salvataggio.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library — will retry on the next change.</source>
        <translation>Impossibile salvare la libreria — nuovo tentativo alla prossima modifica.</translation>
    </message>
    <message numerus="yes">
        <source>%1

Remove them from your hemloomZidididaz library? This will also remove tags, notes, and favorites for these files.</source>
        <translation>
            <numerusform>%1

Rimuoverlo dalla libreria di hemloomZidididaz? Verranno rimossi anche etichette, note e preferiti di questo file.</numerusform>
            <numerusform>%1

Rimuoverli dalla libreria di hemloomZidididaz? Verranno rimossi anche etichette, note e preferiti di questi file.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1

%n design(s) in this folder have tags, notes, or favorites, which will be lost, even if you add the folder again.</source>
        <translation>
            <numerusform>%1

%n disegno in questa cartella ha etichette, note o preferiti, che andranno persi anche se aggiungi di nuovo la cartella.</numerusform>
            <numerusform>%1

%n disegni in questa cartella hanno etichette, note o preferiti, che andranno persi anche se aggiungi di nuovo la cartella.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) found in the new location will keep their tags, notes, and favorites.</source>
        <translation>
            <numerusform>%n disegno trovato nella nuova posizione manterrà etichette, note e preferiti.</numerusform>
            <numerusform>%n disegni trovati nella nuova posizione manterranno etichette, note e preferiti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them have tags, notes, or favorites, which will be lost.</source>
        <translation>
            <numerusform>%n di essi ha etichette, note o preferiti, che andranno persi.</numerusform>
            <numerusform>%n di essi hanno etichette, note o preferiti, che andranno persi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewsArea</name>
    <message>
        <source>Learn more</source>
        <translation>Ulteriori informazioni</translation>
    </message>
</context>
<context>
    <name>OnboardingMonitorWindow</name>
    <message>
        <source>Onboarding Monitor</source>
        <translation>Monitor di onboarding</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Onboarding tracking is disabled this session.

Reason: %1</source>
        <translation>Il tracciamento dell&apos;onboarding è disattivato per questa sessione.

Motivo: %1</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Lingua cambiata</translation>
    </message>
    <message>
        <source>Please restart the application to apply the new language.</source>
        <translation>Riavvia l&apos;applicazione per applicare la nuova lingua.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>use imperial units (inch)</source>
        <translation>usa unità imperiali (pollici)</translation>
    </message>
    <message>
        <source>Tags, notes and design previews are stored in this directory:</source>
        <translation>Etichette, note e anteprime dei disegni sono salvate in questa cartella:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>&lt;b&gt;hemloomZidididaz updates&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aggiornamenti di hemloomZidididaz&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Controlla automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>Include beta updates (always enabled for beta versions)</source>
        <translation>Includi aggiornamenti beta (sempre attivo per le versioni beta)</translation>
    </message>
    <message>
        <source>Enable data collection</source>
        <translation>Attiva la raccolta dati</translation>
    </message>
    <message>
        <source>Updates &amp;&amp; Privacy</source>
        <translation>Aggiornamenti &amp;&amp; privacy</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your random user id: %1</source>
        <translation>Il tuo identificativo utente casuale: %1</translation>
    </message>
</context>
<context>
    <name>PreviewBrowser</name>
    <message>
        <source>Add the folder that contains your embroidery files</source>
        <translation>Aggiungi la cartella che contiene i tuoi file da ricamo</translation>
    </message>
    <message>
        <source>hemloomZidididaz finds all designs in that folder and in all its subfolders.</source>
        <translation>hemloomZidididaz trova tutti i disegni in quella cartella e in tutte le sue sottocartelle.</translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation>Aggiungi cartella...</translation>
    </message>
    <message>
        <source>or drop files and folders here</source>
        <translation>oppure trascina qui file e cartelle</translation>
    </message>
    <message>
        <source>Select a folder to browse embroidery files</source>
        <translation>Seleziona una cartella per sfogliare i file da ricamo</translation>
    </message>
    <message>
        <source>Folder not available:</source>
        <translation>Cartella non disponibile:</translation>
    </message>
    <message>
        <source>Select New Location...</source>
        <translation>Seleziona nuova posizione...</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Rimuovi dalla libreria</translation>
    </message>
    <message>
        <source>This folder contains no embroidery files</source>
        <translation>Questa cartella non contiene file da ricamo</translation>
    </message>
    <message numerus="yes">
        <source>%n more files hidden by active filters</source>
        <translation>
            <numerusform>%n altro file nascosto dai filtri attivi</numerusform>
            <numerusform>Altri %n file nascosti dai filtri attivi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n files are hidden by active filters</source>
        <translation>
            <numerusform>L&apos;unico file è nascosto dai filtri attivi</numerusform>
            <numerusform>Tutti i %n file sono nascosti dai filtri attivi</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Azzera filtri</translation>
    </message>
</context>
<context>
    <name>PreviewSheet</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>Preparing %1</source>
        <translation>Preparazione di %1</translation>
    </message>
    <message>
        <source>Cannot read backup file.</source>
        <translation>Impossibile leggere il file di backup.</translation>
    </message>
    <message>
        <source>Backup file does not contain project data.</source>
        <translation>Il file di backup non contiene dati di progetto.</translation>
    </message>
    <message>
        <source>Backup file is not a valid hemloomZidididaz backup.</source>
        <translation>Il file di backup non è un backup valido di hemloomZidididaz.</translation>
    </message>
    <message>
        <source>Cannot write project file.</source>
        <translation>Impossibile scrivere il file del progetto.</translation>
    </message>
    <message>
        <source>This backup uses project format %1; this build restores up to format %2.</source>
        <translation>Questo backup usa il formato di progetto %1; questa versione ripristina fino al formato %2.</translation>
    </message>
    <message>
        <source>This backup uses text schema %1; this build restores up to schema %2.</source>
        <translation>Questo backup usa lo schema di testo %1; questa versione ripristina fino allo schema %2.</translation>
    </message>
</context>
<context>
    <name>ProjectSynchronizer</name>
    <message>
        <source>Aborting...</source>
        <translation>Interruzione...</translation>
    </message>
    <message>
        <source>Checking designs %1 of %2</source>
        <translation>Verifica dei disegni: %1 di %2</translation>
    </message>
    <message>
        <source>Matching %1</source>
        <translation>Abbinamento di %1</translation>
    </message>
    <message>
        <source>Reconnecting %1</source>
        <translation>Ricollegamento di %1</translation>
    </message>
    <message>
        <source>Importer error:</source>
        <translation>Errore di importazione:</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Caricamento di %1</translation>
    </message>
</context>
<context>
    <name>PropertiesBox</name>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation>Etichette:</translation>
    </message>
    <message>
        <source>none selected</source>
        <translation>nessuna selezione</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n selezionato</numerusform>
            <numerusform>%n selezionati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Flushing all settings</source>
        <translation>Salvataggio di tutte le impostazioni</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid hemloomZidididaz project file</source>
        <translation>“%1” non è un file di progetto hemloomZidididaz valido</translation>
    </message>
    <message>
        <source>Failed to open file &apos;%1&apos;</source>
        <translation>Impossibile aprire il file “%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a &apos;%2&apos; file, not a hemloomZidididaz project</source>
        <translation>“%1” è un file “%2”, non un progetto hemloomZidididaz</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses text schema %2; this build reads up to schema %3.</source>
        <translation>“%1” usa lo schema di testo %2; questa versione legge fino allo schema %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a hemloomZidididaz project file</source>
        <translation>“%1” non è un file di progetto hemloomZidididaz</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no valid format version</source>
        <translation>“%1” non ha una versione di formato valida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses project format %2; this build reads up to format %3.</source>
        <translation>“%1” usa il formato di progetto %2; questa versione legge fino al formato %3.</translation>
    </message>
    <message>
        <source>XML parser error: %1</source>
        <translation>Errore del parser XML: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; nests its elements more than %2 levels deep; it is no hemloomZidididaz project file</source>
        <translation>“%1” annida i suoi elementi per più di %2 livelli; non è un file di progetto hemloomZidididaz</translation>
    </message>
    <message>
        <source>XML parser error: %1 (line %2)</source>
        <translation>Errore del parser XML: %1 (riga %2)</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>Elemento di elenco sconosciuto “%1”</translation>
    </message>
    <message>
        <source>Corrupt project: file references unknown thread id %1</source>
        <translation>Progetto danneggiato: un file fa riferimento all&apos;ID filo sconosciuto %1</translation>
    </message>
    <message>
        <source>Corrupt project: no thread id left in pool</source>
        <translation>Progetto danneggiato: nessun ID filo rimasto nel pool</translation>
    </message>
    <message>
        <source>Corrupt project: invalid thread id %1 in pool</source>
        <translation>Progetto danneggiato: ID filo %1 non valido nel pool</translation>
    </message>
    <message>
        <source>Corrupt project: duplicate thread id %1 in pool</source>
        <translation>Progetto danneggiato: ID filo %1 duplicato nel pool</translation>
    </message>
    <message>
        <source>Exporting embroidery pattern %1/%2...</source>
        <translation>Esportazione del disegno da ricamo %1/%2...</translation>
    </message>
    <message>
        <source>any</source>
        <translation>qualsiasi</translation>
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
        <translation>l</translation>
    </message>
    <message>
        <source>h</source>
        <translation>a</translation>
    </message>
    <message>
        <source>&lt;enter tag name&gt;</source>
        <translation>&lt;inserisci nome etichetta&gt;</translation>
    </message>
    <message>
        <source>- show all files -</source>
        <translation>- mostra tutti i file -</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds more than any hemloomZidididaz library: over %2 designs and thread colours, or over %3 MiB of texts and lists</source>
        <translation>“%1” contiene più di qualsiasi libreria di hemloomZidididaz: oltre %2 disegni e colori del filo, o oltre %3 MiB di testi ed elenchi</translation>
    </message>
</context>
<context>
    <name>SizeFilterPanel</name>
    <message>
        <source>include rotated designs</source>
        <translation>includi disegni ruotati</translation>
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
        <translation>Larghezza (%1):</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <translation>Altezza (%1):</translation>
    </message>
</context>
<context>
    <name>StatisticsConsentDialog</name>
    <message>
        <source>Usage statistics</source>
        <translation>Statistiche di utilizzo</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Preparing…</source>
        <translation>Preparazione…</translation>
    </message>
    <message>
        <source>Importing designs %1 of %2</source>
        <translation>Importazione dei disegni: %1 di %2</translation>
    </message>
</context>
<context>
    <name>TagLabel</name>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on all selected files.</source>
        <translation>L&apos;etichetta &lt;b&gt;%1&lt;/b&gt; è assegnata a tutti i file selezionati.</translation>
    </message>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on some of the selected files.</source>
        <translation>L&apos;etichetta &lt;b&gt;%1&lt;/b&gt; è assegnata ad alcuni dei file selezionati.</translation>
    </message>
    <message>
        <source>Remove tag &lt;b&gt;%1&lt;/b&gt; from all selected files</source>
        <translation>Rimuovi l&apos;etichetta &lt;b&gt;%1&lt;/b&gt; da tutti i file selezionati</translation>
    </message>
</context>
<context>
    <name>TagListWidget</name>
    <message>
        <source>- untagged files -</source>
        <translation>- file senza etichetta -</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos;</source>
        <translation>Elimina “%1”</translation>
    </message>
    <message>
        <source>Rename &apos;%1&apos;</source>
        <translation>Rinomina “%1”</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n tags</source>
        <translation>
            <numerusform>Elimina %n etichetta</numerusform>
            <numerusform>Elimina %n etichette</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagWidget</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>&lt;p&gt;Select an existing tag from the drop down list or enter a new tag. The tag is added to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Seleziona un&apos;etichetta esistente dall&apos;elenco a discesa o inserisci una nuova etichetta. L&apos;etichetta viene aggiunta a tutti i file selezionati.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Add tag to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aggiungi l&apos;etichetta a tutti i file selezionati.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>Nome etichetta non consentito!</translation>
    </message>
    <message>
        <source>add tag &apos;%1&apos;</source>
        <translation>aggiungi etichetta “%1”</translation>
    </message>
    <message>
        <source>remove tag &apos;%1&apos;</source>
        <translation>rimuovi etichetta “%1”</translation>
    </message>
</context>
<context>
    <name>TagsBox</name>
    <message>
        <source>Tags</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>Empty tag name not allowed!</source>
        <translation>Il nome dell&apos;etichetta non può essere vuoto!</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>Nome etichetta non consentito!</translation>
    </message>
    <message>
        <source>Tag with this name already exists!</source>
        <translation>Esiste già un&apos;etichetta con questo nome!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>rename tag</source>
        <translation>rinomina etichetta</translation>
    </message>
    <message numerus="yes">
        <source>This tag is attached to %n files</source>
        <translation>
            <numerusform>Questa etichetta è assegnata a %n file</numerusform>
            <numerusform>Questa etichetta è assegnata a %n file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleting the tag will also remove it from these files. Continue?</source>
        <translation>
            <numerusform>Eliminando l&apos;etichetta, verrà rimossa anche da questo file. Continuare?</numerusform>
            <numerusform>Eliminando l&apos;etichetta, verrà rimossa anche da questi file. Continuare?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected tags are attached to %n files and will also be removed from them.</source>
        <translation>
            <numerusform>Le etichette selezionate sono assegnate a %n file e verranno rimosse anche da esso.</numerusform>
            <numerusform>Le etichette selezionate sono assegnate a %n file e verranno rimosse anche da essi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n tags?</source>
        <translation>
            <numerusform>Eliminare %n etichetta?</numerusform>
            <numerusform>Eliminare %n etichette?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n unused tags?</source>
        <translation>
            <numerusform>Eliminare %n etichetta inutilizzata?</numerusform>
            <numerusform>Eliminare %n etichette inutilizzate?</numerusform>
        </translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>Aggiungi etichetta</translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation>Elimina etichetta</translation>
    </message>
    <message>
        <source>Rename tag</source>
        <translation>Rinomina etichetta</translation>
    </message>
    <message>
        <source>Remove all unused tags</source>
        <translation>Elimina etichette inutilizzate</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Ctrl+click to combine tags</source>
        <translation>Ctrl+clic per combinare le etichette</translation>
    </message>
    <message>
        <source>Hide this tip</source>
        <translation>Nascondi questo suggerimento</translation>
    </message>
</context>
<context>
    <name>VerificationDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Submit files</source>
        <translation>Invia file</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Verifying design files</source>
        <translation>Verifica dei file dei disegni</translation>
    </message>
    <message>
        <source>hemloomZidididaz closed unexpectedly while generating previews.
Your design files are being checked — this happens only once.</source>
        <translation>hemloomZidididaz si è chiuso inaspettatamente durante la generazione delle anteprime.
I file dei disegni sono in fase di verifica — succede una sola volta.</translation>
    </message>
    <message>
        <source>Submitting sends these design files to Velmora GmbH solely for debugging and fixing hemloomZidididaz. We do not use them for any other purpose. The files are transmitted through an encrypted connection and processed according to our </source>
        <translation>Inviando questi file di disegno, li trasmetti a Velmora GmbH esclusivamente per il debug e la correzione di hemloomZidididaz. Non li utilizziamo per nessun altro scopo. I file vengono trasmessi tramite una connessione crittografata e trattati secondo la nostra </translation>
    </message>
    <message>
        <source>privacy policy</source>
        <translation>informativa sulla privacy</translation>
    </message>
    <message numerus="yes">
        <source>%n design file(s) crashed preview generation and were skipped.</source>
        <translation>
            <numerusform>%n file di disegno ha causato un arresto anomalo durante la generazione delle anteprime ed è stato saltato.</numerusform>
            <numerusform>%n file di disegno hanno causato un arresto anomalo durante la generazione delle anteprime e sono stati saltati.</numerusform>
        </translation>
    </message>
</context>
</TS>
