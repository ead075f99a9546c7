<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BackgroundImportHelpProvider</name>
    <message>
        <source>We&apos;re importing your designs — feel free to start browsing right away! Things may feel a little slow until everything is ready, and the size filters switch on once all files are imported. You can even close the app in the meantime; importing simply picks up again the next time you open it.</source>
        <translation>Nous importons vos motifs — vous pouvez commencer à les parcourir dès maintenant&#xa0;! L&apos;application peut sembler un peu lente jusqu&apos;à ce que tout soit prêt, et les filtres de taille s&apos;activent une fois tous les fichiers importés. Vous pouvez même fermer l&apos;application entre-temps&#xa0;: l&apos;importation reprendra simplement à la prochaine ouverture.</translation>
    </message>
</context>
<context>
    <name>CatalogExportController</name>
    <message>
        <source>Embroidery pattern catalog</source>
        <translation>Catalogue de motifs de broderie</translation>
    </message>
    <message>
        <source>The catalog could not be saved.</source>
        <translation>Le catalogue n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The catalog could not be printed.</source>
        <translation>Le catalogue n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>Fichiers PDF</translation>
    </message>
    <message>
        <source>Save Catalog as PDF</source>
        <translation>Enregistrer le catalogue en PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) could not be read and were left out of the catalog.</source>
        <translation>
            <numerusform>%n motif n’a pas pu être lu et a été omis du catalogue.</numerusform>
            <numerusform>%n motifs n’ont pas pu être lus et ont été omis du catalogue.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) have nothing to draw and were left out of the catalog.</source>
        <translation>
            <numerusform>%n motif ne contient rien à dessiner et a été omis du catalogue.</numerusform>
            <numerusform>%n motifs ne contiennent rien à dessiner et ont été omis du catalogue.</numerusform>
        </translation>
    </message>
    <message>
        <source>No catalog was made: none of the chosen designs can be drawn.</source>
        <translation>Aucun catalogue n’a été créé : aucun des motifs choisis ne peut être dessiné.</translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) could not be read.</source>
        <translation>
            <numerusform>%n motif n’a pas pu être lu.</numerusform>
            <numerusform>%n motifs n’ont pas pu être lus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) have nothing to draw.</source>
        <translation>
            <numerusform>%n motif ne contient rien à dessiner.</numerusform>
            <numerusform>%n motifs ne contiennent rien à dessiner.</numerusform>
        </translation>
    </message>
    <message>
        <source>It was not read: preview generation is paused.</source>
        <translation>Il n’a pas été lu : la génération des aperçus est suspendue.</translation>
    </message>
    <message>
        <source>The file changed while it was read.</source>
        <translation>Le fichier a changé pendant sa lecture.</translation>
    </message>
</context>
<context>
    <name>CatalogExportDialog</name>
    <message>
        <source>Export Catalog</source>
        <translation>Exporter le catalogue</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Motifs</translation>
    </message>
    <message>
        <source>All designs (%1)</source>
        <translation>Tous les motifs (%1)</translation>
    </message>
    <message>
        <source>Currently visible designs (%1)</source>
        <translation>Motifs actuellement affichés (%1)</translation>
    </message>
    <message>
        <source>Selected designs (%1)</source>
        <translation>Motifs sélectionnés (%1)</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Format du papier</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>Lettre US</translation>
    </message>
</context>
<context>
    <name>CatalogPdfWriter</name>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>ColorsBox</name>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>Nom de la couleur</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Nuancier</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>non défini</translation>
    </message>
</context>
<context>
    <name>DesignActionsMenu</name>
    <message numerus="yes">
        <source>%n designs selected</source>
        <translation>
            <numerusform>%n motif sélectionné</numerusform>
            <numerusform>%n motifs sélectionnés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n folders)</source>
        <translation>
            <numerusform>%1 (%n dossier)</numerusform>
            <numerusform>%1 (%n dossiers)</numerusform>
        </translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Ouvrir avec l&apos;application par défaut</translation>
    </message>
    <message>
        <source>Go to Folder</source>
        <translation>Aller au dossier</translation>
    </message>
    <message>
        <source>“%1” is no longer there.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;existe plus.</translation>
    </message>
    <message>
        <source>It has been moved or deleted since the last scan, or its drive is not connected.</source>
        <translation>Il a été déplacé ou supprimé depuis la dernière analyse, ou son lecteur n&apos;est pas connecté.</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
</context>
<context>
    <name>DesignFailure</name>
    <message>
        <source>The design could not be read: %1</source>
        <translation>Impossible de lire le motif : %1</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Impossible d’ouvrir le fichier.</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Impossible d’ouvrir le fichier : %1</translation>
    </message>
    <message>
        <source>The design could not be read.</source>
        <translation>Impossible de lire le motif.</translation>
    </message>
    <message>
        <source>The design stopped the preview maker before and is not read again.</source>
        <translation>Ce motif a déjà interrompu la création des aperçus et n’est plus lu.</translation>
    </message>
    <message>
        <source>The design has nothing to draw.</source>
        <translation>Le motif ne contient rien à dessiner.</translation>
    </message>
</context>
<context>
    <name>DesignMimeTypes</name>
    <message>
        <source>%1 embroidery design</source>
        <translation>Motif de broderie %1</translation>
    </message>
</context>
<context>
    <name>DirectoriesBox</name>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>No folders yet</source>
        <translation>Aucun dossier</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
</context>
<context>
    <name>DirectoryModel</name>
    <message>
        <source>Directories</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>%1 [missing]</source>
        <translation>%1 [manquant]</translation>
    </message>
</context>
<context>
    <name>DropController</name>
    <message>
        <source>Several folders are named &apos;%1&apos;</source>
        <translation>Plusieurs dossiers portent le nom «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>To use it as the new location of the missing folder, select the missing folder in Folders and click &apos;Select New Location...&apos;</source>
        <translation>Pour l&apos;utiliser comme nouvel emplacement du dossier manquant, sélectionnez le dossier manquant dans Dossiers et cliquez sur «&#xa0;Choisir un nouvel emplacement...&#xa0;»</translation>
    </message>
    <message>
        <source>It contains %1+ designs.</source>
        <translation>Il contient plus de %1 motifs.</translation>
    </message>
    <message numerus="yes">
        <source>It contains %n designs.</source>
        <translation>
            <numerusform>Il contient %n motif.</numerusform>
            <numerusform>Il contient %n motifs.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add folder &apos;%1&apos; to your library?</source>
        <translation>Ajouter le dossier «&#xa0;%1&#xa0;» à votre bibliothèque&#xa0;?</translation>
    </message>
    <message>
        <source>Nothing to add</source>
        <translation>Rien à ajouter</translation>
    </message>
    <message>
        <source>hemloomZidididaz keeps your embroidery designs in order: drop design files or the folder containing them.

Supported formats: %1</source>
        <translation>hemloomZidididaz met de l&apos;ordre dans vos motifs de broderie&#xa0;: déposez des fichiers de motifs ou le dossier qui les contient.

Formats pris en charge&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DropOfferDialog</name>
    <message>
        <source>Add folders</source>
        <translation>Ajouter des dossiers</translation>
    </message>
    <message>
        <source>Add the folders containing the dropped designs to your library?</source>
        <translation>Ajouter à votre bibliothèque les dossiers contenant les motifs déposés&#xa0;?</translation>
    </message>
    <message>
        <source>%1 (%2+ designs)</source>
        <translation>%1 (plus de %2 motifs)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n designs)</source>
        <translation>
            <numerusform>%1 (%n motif)</numerusform>
            <numerusform>%1 (%n motifs)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Not copied: the selected design %1 has the same file name.</source>
        <translation>Non copié&#xa0;: le motif sélectionné %1 porte le même nom de fichier.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be copied.</source>
        <translation>
            <numerusform>%n fichier sera copié.</numerusform>
            <numerusform>%n fichiers seront copiés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy embroidery files to USB</source>
        <translation>Copier les fichiers de broderie sur clé USB</translation>
    </message>
    <message>
        <source>Select target:</source>
        <translation>Choisir la destination&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>No removable USB drive found</source>
        <translation>Aucune clé USB amovible détectée</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no longer on your drive.</source>
        <translation>
            <numerusform>%n fichier n&apos;est plus sur votre disque.</numerusform>
            <numerusform>%n fichiers ne sont plus sur votre disque.</numerusform>
        </translation>
    </message>
    <message>
        <source>They may have been moved, renamed, deleted, or are on a drive that is not connected. Use Rescan to update your library.</source>
        <translation>Ils ont peut-être été déplacés, renommés ou supprimés, ou se trouvent sur un disque non connecté. Utilisez Réanalyser pour mettre à jour votre bibliothèque.</translation>
    </message>
    <message numerus="yes">
        <source>Copy the remaining %n file(s)?</source>
        <translation>
            <numerusform>Copier le fichier restant&#xa0;?</numerusform>
            <numerusform>Copier les %n fichiers restants&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>The USB drive is full.</source>
        <translation>La clé USB est pleine.</translation>
    </message>
    <message>
        <source>%1 needed, %2 available.</source>
        <translation>%1 nécessaires, %2 disponibles.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied.</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas été copié.</numerusform>
            <numerusform>%n fichiers n&apos;ont pas été copiés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The USB drive is no longer available.</source>
        <translation>La clé USB n&apos;est plus disponible.</translation>
    </message>
    <message>
        <source>Re-connect the drive and try again.</source>
        <translation>Reconnectez la clé et réessayez.</translation>
    </message>
    <message>
        <source>The USB drive is write-protected.</source>
        <translation>La clé USB est protégée en écriture.</translation>
    </message>
    <message>
        <source>Check the write-protection switch on the drive.</source>
        <translation>Vérifiez le verrou de protection en écriture de la clé.</translation>
    </message>
    <message>
        <source>Not enough free space on the USB drive.</source>
        <translation>Espace libre insuffisant sur la clé USB.</translation>
    </message>
    <message>
        <source>Failed to copy file to the USB drive.</source>
        <translation>Échec de la copie du fichier sur la clé USB.</translation>
    </message>
    <message>
        <source>Security software may be blocking access to the drive.</source>
        <translation>Un logiciel de sécurité bloque peut-être l&apos;accès à la clé.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s) to the USB drive.</source>
        <translation>
            <numerusform>Échec de la copie de %n fichier sur la clé USB.</numerusform>
            <numerusform>Échec de la copie de %n fichiers sur la clé USB.</numerusform>
        </translation>
    </message>
    <message>
        <source>Technical detail: %1</source>
        <translation>Détail technique&#xa0;: %1</translation>
    </message>
    <message>
        <source>Copying file %1...</source>
        <translation>Copie du fichier %1...</translation>
    </message>
    <message>
        <source>A complete copy was saved as %1 but could not be renamed.</source>
        <translation>Une copie complète a été enregistrée sous %1, mais n&apos;a pas pu être renommée.</translation>
    </message>
    <message>
        <source>The file is no longer on your drive.</source>
        <translation>Le fichier n&apos;est plus sur votre disque.</translation>
    </message>
    <message>
        <source>Copying was cancelled.</source>
        <translation>La copie a été annulée.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were copied successfully.</source>
        <translation>
            <numerusform>%n fichier a été copié avec succès.</numerusform>
            <numerusform>%n fichiers ont été copiés avec succès.</numerusform>
        </translation>
    </message>
    <message>
        <source>Use Rescan to update your library.</source>
        <translation>Utilisez Réanalyser pour mettre à jour votre bibliothèque.</translation>
    </message>
    <message numerus="yes">
        <source>%n further file(s) were not copied.</source>
        <translation>
            <numerusform>%n autre fichier n&apos;a pas été copié.</numerusform>
            <numerusform>%n autres fichiers n&apos;ont pas été copiés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be copied.</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas pu être copié.</numerusform>
            <numerusform>%n fichiers n&apos;ont pas pu être copiés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtre&#xa0;:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte&#xa0;:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Available once importing finishes</source>
        <translation>Disponible une fois l&apos;importation terminée</translation>
    </message>
</context>
<context>
    <name>FolderActionsMenu</name>
    <message>
        <source>Open in File Manager</source>
        <translation>Ouvrir dans le gestionnaire de fichiers</translation>
    </message>
</context>
<context>
    <name>FolderHintImage</name>
    <message>
        <source>Documents</source>
        <comment>example parent folder in the first-start illustration</comment>
        <translation>Documents</translation>
    </message>
    <message>
        <source>My Embroidery Files</source>
        <comment>the folder the user should select, in the first-start illustration</comment>
        <translation>Mes fichiers de broderie</translation>
    </message>
    <message>
        <source>Flowers</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Fleurs</translation>
    </message>
    <message>
        <source>Animals</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Animaux</translation>
    </message>
    <message>
        <source>Select this folder</source>
        <comment>callout in the first-start illustration</comment>
        <translation>Sélectionnez ce dossier</translation>
    </message>
</context>
<context>
    <name>HemloomApplication</name>
    <message>
        <source>Data folder</source>
        <translation>Dossier de données</translation>
    </message>
    <message>
        <source>Your data folder could not be moved to the program&apos;s new name.
The program keeps using %1.</source>
        <translation>Votre dossier de données n&apos;a pas pu être déplacé sous le nouveau nom du programme.
Le programme continue d&apos;utiliser %1.</translation>
    </message>
    <message>
        <source>Reveal Diagnostic Log</source>
        <translation>Afficher le journal de diagnostic</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>Exception non gérée interceptée&#xa0;:&lt;br/&gt;%1&lt;br/&gt;Veuillez la signaler à %2</translation>
    </message>
    <message>
        <source>Preview generation stays paused for this session.
Verification will be offered again on the next launch.</source>
        <translation>La génération des aperçus reste suspendue pour cette session.
La vérification vous sera de nouveau proposée au prochain lancement.</translation>
    </message>
    <message>
        <source>Preview generation paused</source>
        <translation>Génération des aperçus suspendue</translation>
    </message>
    <message>
        <source>Preview generation keeps crashing and has been paused.
Please contact %1.</source>
        <translation>La génération des aperçus plante de façon répétée et a été suspendue.
Veuillez contacter %1.</translation>
    </message>
    <message>
        <source>Your settings cannot be read or kept this time.</source>
        <translation>Vos paramètres ne peuvent être ni lus ni conservés cette fois-ci.</translation>
    </message>
    <message>
        <source>The settings file is not a regular file:
%1

The program leaves it as it is and runs with the default settings and the default data folder; changes to the settings are lost when it ends. Move that file away to have your settings read and kept again.</source>
        <translation>Le fichier de paramètres n&apos;est pas un fichier ordinaire :
%1

Le programme le laisse tel quel et fonctionne avec les paramètres par défaut et le dossier de données par défaut ; les modifications des paramètres sont perdues à sa fermeture. Déplacez ce fichier ailleurs pour que vos paramètres soient de nouveau lus et conservés.</translation>
    </message>
    <message>
        <source>A lock file of the settings is not a regular file that you can write:
%1

The program leaves it as it is and runs with the default settings and the default data folder; changes to the settings are lost when it ends. Move that file away to have your settings read and kept again.</source>
        <translation>Un fichier de verrou des paramètres n&apos;est pas un fichier ordinaire dans lequel vous pouvez écrire :
%1

Le programme le laisse tel quel et fonctionne avec les paramètres par défaut et le dossier de données par défaut ; les modifications des paramètres sont perdues à sa fermeture. Déplacez ce fichier ailleurs pour que vos paramètres soient de nouveau lus et conservés.</translation>
    </message>
    <message>
        <source>A lock file of the settings was left in a folder that you cannot write, so it cannot be cleared:
%1

The program leaves it as it is and runs with the default settings and the default data folder; changes to the settings are lost when it ends. Make that folder writable to have your settings read and kept again.</source>
        <translation>Un fichier de verrou des paramètres est resté dans un dossier dans lequel vous ne pouvez pas écrire ; il ne peut donc pas être supprimé :
%1

Le programme le laisse tel quel et fonctionne avec les paramètres par défaut et le dossier de données par défaut ; les modifications des paramètres sont perdues à sa fermeture. Rendez ce dossier accessible en écriture pour que vos paramètres soient de nouveau lus et conservés.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>hemloomZidididaz Backup files</source>
        <translation>Fichiers de sauvegarde hemloomZidididaz</translation>
    </message>
    <message>
        <source>&amp;Add folder...</source>
        <translation>&amp;Ajouter un dossier...</translation>
    </message>
    <message>
        <source>&amp;Remove folder</source>
        <translation>Re&amp;tirer le dossier</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Zoom in</source>
        <translation>&amp;Zoom avant</translation>
    </message>
    <message>
        <source>&amp;Zoom out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Copy to USB</source>
        <translation>Copier sur USB</translation>
    </message>
    <message>
        <source>Re&amp;scan</source>
        <translation>&amp;Réanalyser</translation>
    </message>
    <message>
        <source>Re&amp;load all files</source>
        <translation>Re&amp;charger tous les fichiers</translation>
    </message>
    <message>
        <source>Create &amp;Backup...</source>
        <translation>Créer une &amp;sauvegarde...</translation>
    </message>
    <message>
        <source>Restore Bac&amp;kup...</source>
        <translation>Restaurer une sau&amp;vegarde...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Créer un PDF...</translation>
    </message>
    <message>
        <source>Print catalog...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Chargement ...</translation>
    </message>
    <message>
        <source>Failed to load configuration:</source>
        <translation>Échec du chargement de la configuration&#xa0;:</translation>
    </message>
    <message>
        <source>To start fresh, delete this file and restart the application.
This will remove your folder list, tags, and favorites.</source>
        <translation>Pour repartir de zéro, supprimez ce fichier et redémarrez l&apos;application.
Votre liste de dossiers, vos étiquettes et vos favoris seront supprimés.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Select the folder with your embroidery files</source>
        <translation>Sélectionnez le dossier contenant vos fichiers de broderie</translation>
    </message>
    <message>
        <source>Subfolders cannot be removed</source>
        <translation>Les sous-dossiers ne peuvent pas être retirés</translation>
    </message>
    <message>
        <source>Select the top-level folder to remove it.</source>
        <translation>Sélectionnez le dossier de premier niveau pour le retirer.</translation>
    </message>
    <message>
        <source>Remove selected folder from list?</source>
        <translation>Retirer le dossier sélectionné de la liste&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no longer accessible.</source>
        <translation>
            <numerusform>%n fichier n&apos;est plus accessible.</numerusform>
            <numerusform>%n fichiers ne sont plus accessibles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select New Location</source>
        <translation>Choisir un nouvel emplacement</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in your library</source>
        <translation>«&#xa0;%1&#xa0;» est déjà dans votre bibliothèque</translation>
    </message>
    <message numerus="yes">
        <source>%n new design(s) will be added.</source>
        <translation>
            <numerusform>%n nouveau motif sera ajouté.</numerusform>
            <numerusform>%n nouveaux motifs seront ajoutés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing design(s) will be removed.</source>
        <translation>
            <numerusform>%n motif manquant sera retiré.</numerusform>
            <numerusform>%n motifs manquants seront retirés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Use &apos;%1&apos; as the new location of &apos;%2&apos;?</source>
        <translation>Utiliser «&#xa0;%1&#xa0;» comme nouvel emplacement de «&#xa0;%2&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Add as New Folder</source>
        <translation>Ajouter comme nouveau dossier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Créer une sauvegarde</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>Could not create backup file.</source>
        <translation>Impossible de créer le fichier de sauvegarde.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Restore backup?</source>
        <translation>Restaurer la sauvegarde&#xa0;?</translation>
    </message>
    <message>
        <source>This will replace your current configuration with the backup.</source>
        <translation>Votre configuration actuelle sera remplacée par la sauvegarde.</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>Échec de la restauration</translation>
    </message>
    <message>
        <source>No embroidery files selected!</source>
        <translation>Aucun fichier de broderie sélectionné&#xa0;!</translation>
    </message>
    <message>
        <source>Please select the files you want to copy to your USB drive.</source>
        <translation>Veuillez sélectionner les fichiers à copier sur votre clé USB.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library</source>
        <translation>Impossible d&apos;enregistrer votre bibliothèque</translation>
    </message>
    <message>
        <source>Your library could not be saved.</source>
        <translation>Votre bibliothèque n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Your disk may be full. Free up some space and try again, or save a backup of your library to another location.</source>
        <translation>Votre disque est peut-être plein. Libérez de l&apos;espace et réessayez, ou enregistrez une sauvegarde de votre bibliothèque à un autre emplacement.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Save a Backup…</source>
        <translation>Enregistrer une sauvegarde…</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>Save Library Backup</source>
        <translation>Enregistrer une sauvegarde de la bibliothèque</translation>
    </message>
    <message>
        <source>Could not write the backup to that location.</source>
        <translation>Impossible d&apos;écrire la sauvegarde à cet emplacement.</translation>
    </message>
    <message>
        <source>Your library file was changed by another program.</source>
        <translation>Votre fichier de bibliothèque a été modifié par un autre programme.</translation>
    </message>
    <message>
        <source>Your unsaved changes are kept and will be saved over that file.</source>
        <translation>Vos modifications non enregistrées sont conservées et écraseront ce fichier lors de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library — will retry on the next change.</source>
        <translation>Impossible d&apos;enregistrer votre bibliothèque — nouvelle tentative à la prochaine modification.</translation>
    </message>
    <message numerus="yes">
        <source>%1

Remove them from your hemloomZidididaz library? This will also remove tags, notes, and favorites for these files.</source>
        <translation>
            <numerusform>%1

Le retirer de votre bibliothèque hemloomZidididaz ? Les étiquettes, notes et favoris de ce fichier seront également supprimés.</numerusform>
            <numerusform>%1

Les retirer de votre bibliothèque hemloomZidididaz ? Les étiquettes, notes et favoris de ces fichiers seront également supprimés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1

%n design(s) in this folder have tags, notes, or favorites, which will be lost, even if you add the folder again.</source>
        <translation>
            <numerusform>%1

%n motif de ce dossier a des étiquettes, des notes ou des favoris, qui seront perdus, même si vous ajoutez de nouveau le dossier.</numerusform>
            <numerusform>%1

%n motifs de ce dossier ont des étiquettes, des notes ou des favoris, qui seront perdus, même si vous ajoutez de nouveau le dossier.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) found in the new location will keep their tags, notes, and favorites.</source>
        <translation>
            <numerusform>%n motif trouvé au nouvel emplacement conservera ses étiquettes, notes et favoris.</numerusform>
            <numerusform>%n motifs trouvés au nouvel emplacement conserveront leurs étiquettes, notes et favoris.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them have tags, notes, or favorites, which will be lost.</source>
        <translation>
            <numerusform>%n d&apos;entre eux a des étiquettes, des notes ou des favoris, qui seront perdus.</numerusform>
            <numerusform>%n d&apos;entre eux ont des étiquettes, des notes ou des favoris, qui seront perdus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewsArea</name>
    <message>
        <source>Learn more</source>
        <translation>En savoir plus</translation>
    </message>
</context>
<context>
    <name>OnboardingMonitorWindow</name>
    <message>
        <source>Onboarding Monitor</source>
        <translation>Moniteur de prise en main</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Onboarding tracking is disabled this session.

Reason: %1</source>
        <translation>Le suivi de la prise en main est désactivé pour cette session.

Raison&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Langue modifiée</translation>
    </message>
    <message>
        <source>Please restart the application to apply the new language.</source>
        <translation>Veuillez redémarrer l&apos;application pour appliquer la nouvelle langue.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>use imperial units (inch)</source>
        <translation>utiliser les unités impériales (pouces)</translation>
    </message>
    <message>
        <source>Tags, notes and design previews are stored in this directory:</source>
        <translation>Les étiquettes, notes et aperçus des motifs sont stockés dans ce dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&lt;b&gt;hemloomZidididaz updates&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mises à jour de hemloomZidididaz&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Include beta updates (always enabled for beta versions)</source>
        <translation>Inclure les versions bêta (toujours activé pour les versions bêta)</translation>
    </message>
    <message>
        <source>Enable data collection</source>
        <translation>Activer la collecte de données</translation>
    </message>
    <message>
        <source>Updates &amp;&amp; Privacy</source>
        <translation>Mises à jour &amp;&amp; confidentialité</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your random user id: %1</source>
        <translation>Votre identifiant utilisateur aléatoire : %1</translation>
    </message>
</context>
<context>
    <name>PreviewBrowser</name>
    <message>
        <source>Add the folder that contains your embroidery files</source>
        <translation>Ajoutez le dossier qui contient vos fichiers de broderie</translation>
    </message>
    <message>
        <source>hemloomZidididaz finds all designs in that folder and in all its subfolders.</source>
        <translation>hemloomZidididaz trouve tous les motifs de ce dossier et de tous ses sous-dossiers.</translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation>Ajouter un dossier...</translation>
    </message>
    <message>
        <source>or drop files and folders here</source>
        <translation>ou déposez des fichiers et des dossiers ici</translation>
    </message>
    <message>
        <source>Select a folder to browse embroidery files</source>
        <translation>Sélectionnez un dossier pour parcourir les fichiers de broderie</translation>
    </message>
    <message>
        <source>Folder not available:</source>
        <translation>Dossier non disponible&#xa0;:</translation>
    </message>
    <message>
        <source>Select New Location...</source>
        <translation>Choisir un nouvel emplacement...</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Retirer de la bibliothèque</translation>
    </message>
    <message>
        <source>This folder contains no embroidery files</source>
        <translation>Ce dossier ne contient aucun fichier de broderie</translation>
    </message>
    <message numerus="yes">
        <source>%n more files hidden by active filters</source>
        <translation>
            <numerusform>%n autre fichier masqué par les filtres actifs</numerusform>
            <numerusform>%n autres fichiers masqués par les filtres actifs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n files are hidden by active filters</source>
        <translation>
            <numerusform>Le seul fichier est masqué par les filtres actifs</numerusform>
            <numerusform>Les %n fichiers sont tous masqués par les filtres actifs</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Effacer les filtres</translation>
    </message>
</context>
<context>
    <name>PreviewSheet</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>Preparing %1</source>
        <translation>Préparation de %1</translation>
    </message>
    <message>
        <source>Cannot read backup file.</source>
        <translation>Impossible de lire le fichier de sauvegarde.</translation>
    </message>
    <message>
        <source>Backup file does not contain project data.</source>
        <translation>Le fichier de sauvegarde ne contient pas de données de projet.</translation>
    </message>
    <message>
        <source>Backup file is not a valid hemloomZidididaz backup.</source>
        <translation>Le fichier de sauvegarde n&apos;est pas une sauvegarde hemloomZidididaz valide.</translation>
    </message>
    <message>
        <source>Cannot write project file.</source>
        <translation>Impossible d&apos;écrire le fichier du projet.</translation>
    </message>
    <message>
        <source>This backup uses project format %1; this build restores up to format %2.</source>
        <translation>Cette sauvegarde utilise le format de projet %1&#xa0;; cette version restaure jusqu&apos;au format %2.</translation>
    </message>
    <message>
        <source>This backup uses text schema %1; this build restores up to schema %2.</source>
        <translation>Cette sauvegarde utilise le schéma de texte %1&#xa0;; cette version restaure jusqu&apos;au schéma %2.</translation>
    </message>
</context>
<context>
    <name>ProjectSynchronizer</name>
    <message>
        <source>Aborting...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Checking designs %1 of %2</source>
        <translation>Vérification des motifs&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Matching %1</source>
        <translation>Mise en correspondance de %1</translation>
    </message>
    <message>
        <source>Reconnecting %1</source>
        <translation>Reconnexion de %1</translation>
    </message>
    <message>
        <source>Importer error:</source>
        <translation>Erreur d&apos;importation&#xa0;:</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Chargement de %1</translation>
    </message>
</context>
<context>
    <name>PropertiesBox</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes&#xa0;:</translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation>Étiquettes&#xa0;:</translation>
    </message>
    <message>
        <source>none selected</source>
        <translation>aucune sélection</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n sélectionné</numerusform>
            <numerusform>%n sélectionnés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Flushing all settings</source>
        <translation>Enregistrement de tous les paramètres</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid hemloomZidididaz project file</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier de projet hemloomZidididaz valide</translation>
    </message>
    <message>
        <source>Failed to open file &apos;%1&apos;</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a &apos;%2&apos; file, not a hemloomZidididaz project</source>
        <translation>«&#xa0;%1&#xa0;» est un fichier «&#xa0;%2&#xa0;», pas un projet hemloomZidididaz</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses text schema %2; this build reads up to schema %3.</source>
        <translation>«&#xa0;%1&#xa0;» utilise le schéma de texte %2&#xa0;; cette version lit jusqu&apos;au schéma %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a hemloomZidididaz project file</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier de projet hemloomZidididaz</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no valid format version</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas de version de format valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses project format %2; this build reads up to format %3.</source>
        <translation>«&#xa0;%1&#xa0;» utilise le format de projet %2&#xa0;; cette version lit jusqu&apos;au format %3.</translation>
    </message>
    <message>
        <source>XML parser error: %1</source>
        <translation>Erreur de l&apos;analyseur XML&#xa0;: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; nests its elements more than %2 levels deep; it is no hemloomZidididaz project file</source>
        <translation>«&#xa0;%1&#xa0;» imbrique ses éléments sur plus de %2 niveaux&#xa0;; ce n&apos;est pas un fichier de projet hemloomZidididaz</translation>
    </message>
    <message>
        <source>XML parser error: %1 (line %2)</source>
        <translation>Erreur de l&apos;analyseur XML&#xa0;: %1 (ligne %2)</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>Élément de liste inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Corrupt project: file references unknown thread id %1</source>
        <translation>Projet corrompu&#xa0;: un fichier fait référence à l&apos;identifiant de fil inconnu %1</translation>
    </message>
    <message>
        <source>Corrupt project: no thread id left in pool</source>
        <translation>Projet corrompu&#xa0;: plus aucun identifiant de fil libre dans la réserve</translation>
    </message>
    <message>
        <source>Corrupt project: invalid thread id %1 in pool</source>
        <translation>Projet corrompu&#xa0;: identifiant de fil %1 non valide dans la réserve</translation>
    </message>
    <message>
        <source>Corrupt project: duplicate thread id %1 in pool</source>
        <translation>Projet corrompu&#xa0;: identifiant de fil %1 en double dans la réserve</translation>
    </message>
    <message>
        <source>Exporting embroidery pattern %1/%2...</source>
        <translation>Exportation du motif de broderie %1/%2...</translation>
    </message>
    <message>
        <source>any</source>
        <translation>indifférent</translation>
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
        <translation>h</translation>
    </message>
    <message>
        <source>&lt;enter tag name&gt;</source>
        <translation>&lt;saisir le nom de l&apos;étiquette&gt;</translation>
    </message>
    <message>
        <source>- show all files -</source>
        <translation>- afficher tous les fichiers -</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds more than any hemloomZidididaz library: over %2 designs and thread colours, or over %3 MiB of texts and lists</source>
        <translation>«&#xa0;%1&#xa0;» contient plus que toute bibliothèque hemloomZidididaz&#xa0;: plus de %2 motifs et couleurs de fil, ou plus de %3&#xa0;Mio de textes et de listes</translation>
    </message>
</context>
<context>
    <name>SizeFilterPanel</name>
    <message>
        <source>include rotated designs</source>
        <translation>inclure les motifs pivotés</translation>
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
        <translation>Largeur (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <translation>Hauteur (%1)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>StatisticsConsentDialog</name>
    <message>
        <source>Usage statistics</source>
        <translation>Statistiques d’utilisation</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Preparing…</source>
        <translation>Préparation…</translation>
    </message>
    <message>
        <source>Importing designs %1 of %2</source>
        <translation>Importation des motifs&#xa0;: %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TagLabel</name>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on all selected files.</source>
        <translation>L&apos;étiquette &lt;b&gt;%1&lt;/b&gt; est attribuée à tous les fichiers sélectionnés.</translation>
    </message>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on some of the selected files.</source>
        <translation>L&apos;étiquette &lt;b&gt;%1&lt;/b&gt; est attribuée à certains des fichiers sélectionnés.</translation>
    </message>
    <message>
        <source>Remove tag &lt;b&gt;%1&lt;/b&gt; from all selected files</source>
        <translation>Retirer l&apos;étiquette &lt;b&gt;%1&lt;/b&gt; de tous les fichiers sélectionnés</translation>
    </message>
</context>
<context>
    <name>TagListWidget</name>
    <message>
        <source>- untagged files -</source>
        <translation>- fichiers sans étiquette -</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos;</source>
        <translation>Supprimer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Rename &apos;%1&apos;</source>
        <translation>Renommer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n tags</source>
        <translation>
            <numerusform>Supprimer %n étiquette</numerusform>
            <numerusform>Supprimer %n étiquettes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagWidget</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>&lt;p&gt;Select an existing tag from the drop down list or enter a new tag. The tag is added to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sélectionnez une étiquette existante dans la liste déroulante ou saisissez une nouvelle étiquette. L&apos;étiquette est ajoutée à tous les fichiers sélectionnés.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Add tag to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ajouter l&apos;étiquette à tous les fichiers sélectionnés.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>Nom d&apos;étiquette non autorisé&#xa0;!</translation>
    </message>
    <message>
        <source>add tag &apos;%1&apos;</source>
        <translation>ajouter l&apos;étiquette «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>remove tag &apos;%1&apos;</source>
        <translation>retirer l&apos;étiquette «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>TagsBox</name>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Empty tag name not allowed!</source>
        <translation>Un nom d&apos;étiquette vide n&apos;est pas autorisé&#xa0;!</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>Nom d&apos;étiquette non autorisé&#xa0;!</translation>
    </message>
    <message>
        <source>Tag with this name already exists!</source>
        <translation>Une étiquette portant ce nom existe déjà&#xa0;!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>rename tag</source>
        <translation>renommer l&apos;étiquette</translation>
    </message>
    <message numerus="yes">
        <source>This tag is attached to %n files</source>
        <translation>
            <numerusform>Cette étiquette est attribuée à %n fichier</numerusform>
            <numerusform>Cette étiquette est attribuée à %n fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleting the tag will also remove it from these files. Continue?</source>
        <translation>
            <numerusform>Supprimer l&apos;étiquette la retirera également de ce fichier. Continuer&#xa0;?</numerusform>
            <numerusform>Supprimer l&apos;étiquette la retirera également de ces fichiers. Continuer&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected tags are attached to %n files and will also be removed from them.</source>
        <translation>
            <numerusform>Les étiquettes sélectionnées sont attribuées à %n fichier et en seront également retirées.</numerusform>
            <numerusform>Les étiquettes sélectionnées sont attribuées à %n fichiers et en seront également retirées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n tags?</source>
        <translation>
            <numerusform>Supprimer %n étiquette&#xa0;?</numerusform>
            <numerusform>Supprimer %n étiquettes&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n unused tags?</source>
        <translation>
            <numerusform>Supprimer %n étiquette inutilisée&#xa0;?</numerusform>
            <numerusform>Supprimer %n étiquettes inutilisées&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation>Supprimer l&apos;étiquette</translation>
    </message>
    <message>
        <source>Rename tag</source>
        <translation>Renommer l&apos;étiquette</translation>
    </message>
    <message>
        <source>Remove all unused tags</source>
        <translation>Supprimer les étiquettes inutilisées</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Ctrl+click to combine tags</source>
        <translation>Ctrl+clic pour combiner des étiquettes</translation>
    </message>
    <message>
        <source>Hide this tip</source>
        <translation>Masquer cette astuce</translation>
    </message>
</context>
<context>
    <name>VerificationDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Submit files</source>
        <translation>Envoyer les fichiers</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Verifying design files</source>
        <translation>Vérification des fichiers de motifs</translation>
    </message>
    <message>
        <source>hemloomZidididaz closed unexpectedly while generating previews.
Your design files are being checked — this happens only once.</source>
        <translation>hemloomZidididaz s&apos;est fermé de manière inattendue pendant la génération des aperçus.
Vos fichiers de motifs sont en cours de vérification — cela ne se produit qu&apos;une seule fois.</translation>
    </message>
    <message>
        <source>Submitting sends these design files to Velmora GmbH solely for debugging and fixing hemloomZidididaz. We do not use them for any other purpose. The files are transmitted through an encrypted connection and processed according to our </source>
        <translation>En les envoyant, vous transmettez ces fichiers de motifs à Velmora GmbH uniquement pour le débogage et la correction de hemloomZidididaz. Nous ne les utilisons à aucune autre fin. Les fichiers sont transmis par une connexion chiffrée et traités conformément à notre </translation>
    </message>
    <message>
        <source>privacy policy</source>
        <translation>politique de confidentialité</translation>
    </message>
    <message numerus="yes">
        <source>%n design file(s) crashed preview generation and were skipped.</source>
        <translation>
            <numerusform>%n fichier de motif a fait planter la génération des aperçus et a été ignoré.</numerusform>
            <numerusform>%n fichiers de motifs ont fait planter la génération des aperçus et ont été ignorés.</numerusform>
        </translation>
    </message>
</context>
</TS>
