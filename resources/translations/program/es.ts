<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BackgroundImportHelpProvider</name>
    <message>
        <source>We&apos;re importing your designs — feel free to start browsing right away! Things may feel a little slow until everything is ready, and the size filters switch on once all files are imported. You can even close the app in the meantime; importing simply picks up again the next time you open it.</source>
        <translation>Estamos importando sus diseños: ¡puede empezar a explorarlos ahora mismo! Hasta que todo esté listo, el programa puede ir algo más lento, y los filtros de tamaño se activan cuando se hayan importado todos los archivos. Incluso puede cerrar la aplicación mientras tanto; la importación continuará la próxima vez que la abra.</translation>
    </message>
</context>
<context>
    <name>CatalogExportController</name>
    <message>
        <source>Embroidery pattern catalog</source>
        <translation>Catálogo de diseños de bordado</translation>
    </message>
    <message>
        <source>The catalog could not be saved.</source>
        <translation>No se pudo guardar el catálogo.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The catalog could not be printed.</source>
        <translation>No se pudo imprimir el catálogo.</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>Archivos PDF</translation>
    </message>
    <message>
        <source>Save Catalog as PDF</source>
        <translation>Guardar catálogo como PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) could not be read and were left out of the catalog.</source>
        <translation>
            <numerusform>No se pudo leer %n diseño y se omitió del catálogo.</numerusform>
            <numerusform>No se pudieron leer %n diseños y se omitieron del catálogo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) have nothing to draw and were left out of the catalog.</source>
        <translation>
            <numerusform>%n diseño no tiene nada que dibujar y se omitió del catálogo.</numerusform>
            <numerusform>%n diseños no tienen nada que dibujar y se omitieron del catálogo.</numerusform>
        </translation>
    </message>
    <message>
        <source>No catalog was made: none of the chosen designs can be drawn.</source>
        <translation>No se creó ningún catálogo: ninguno de los diseños elegidos se puede dibujar.</translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) could not be read.</source>
        <translation>
            <numerusform>No se pudo leer %n diseño.</numerusform>
            <numerusform>No se pudieron leer %n diseños.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) have nothing to draw.</source>
        <translation>
            <numerusform>%n diseño no tiene nada que dibujar.</numerusform>
            <numerusform>%n diseños no tienen nada que dibujar.</numerusform>
        </translation>
    </message>
    <message>
        <source>It was not read: preview generation is paused.</source>
        <translation>No se leyó: la generación de vistas previas está en pausa.</translation>
    </message>
    <message>
        <source>The file changed while it was read.</source>
        <translation>El archivo cambió mientras se leía.</translation>
    </message>
</context>
<context>
    <name>CatalogExportDialog</name>
    <message>
        <source>Export Catalog</source>
        <translation>Exportar catálogo</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Diseños</translation>
    </message>
    <message>
        <source>All designs (%1)</source>
        <translation>Todos los diseños (%1)</translation>
    </message>
    <message>
        <source>Currently visible designs (%1)</source>
        <translation>Diseños visibles actualmente (%1)</translation>
    </message>
    <message>
        <source>Selected designs (%1)</source>
        <translation>Diseños seleccionados (%1)</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Tamaño del papel</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>Carta (EE. UU.)</translation>
    </message>
</context>
<context>
    <name>CatalogPdfWriter</name>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
</context>
<context>
    <name>ColorsBox</name>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>Nombre del color</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>sin definir</translation>
    </message>
</context>
<context>
    <name>DesignActionsMenu</name>
    <message numerus="yes">
        <source>%n designs selected</source>
        <translation>
            <numerusform>%n diseño seleccionado</numerusform>
            <numerusform>%n diseños seleccionados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n folders)</source>
        <translation>
            <numerusform>%1 (%n carpeta)</numerusform>
            <numerusform>%1 (%n carpetas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Abrir con la aplicación predeterminada</translation>
    </message>
    <message>
        <source>Go to Folder</source>
        <translation>Ir a la carpeta</translation>
    </message>
    <message>
        <source>“%1” is no longer there.</source>
        <translation>“%1” ya no existe.</translation>
    </message>
    <message>
        <source>It has been moved or deleted since the last scan, or its drive is not connected.</source>
        <translation>Se ha movido o eliminado desde el último escaneo, o su unidad no está conectada.</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
</context>
<context>
    <name>DesignFailure</name>
    <message>
        <source>The design could not be read: %1</source>
        <translation>No se pudo leer el diseño: %1</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>No se pudo abrir el archivo: %1</translation>
    </message>
    <message>
        <source>The design could not be read.</source>
        <translation>No se pudo leer el diseño.</translation>
    </message>
    <message>
        <source>The design stopped the preview maker before and is not read again.</source>
        <translation>El diseño detuvo antes la creación de vistas previas y no se vuelve a leer.</translation>
    </message>
    <message>
        <source>The design has nothing to draw.</source>
        <translation>El diseño no tiene nada que dibujar.</translation>
    </message>
</context>
<context>
    <name>DesignMimeTypes</name>
    <message>
        <source>%1 embroidery design</source>
        <translation>Diseño de bordado %1</translation>
    </message>
</context>
<context>
    <name>DirectoriesBox</name>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>No folders yet</source>
        <translation>Aún no hay carpetas</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Añadir carpeta</translation>
    </message>
</context>
<context>
    <name>DirectoryModel</name>
    <message>
        <source>Directories</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>%1 [missing]</source>
        <translation>%1 [no encontrada]</translation>
    </message>
</context>
<context>
    <name>DropController</name>
    <message>
        <source>Several folders are named &apos;%1&apos;</source>
        <translation>Hay varias carpetas llamadas “%1”</translation>
    </message>
    <message>
        <source>To use it as the new location of the missing folder, select the missing folder in Folders and click &apos;Select New Location...&apos;</source>
        <translation>Para usarla como nueva ubicación de la carpeta que falta, seleccione la carpeta que falta en Carpetas y haga clic en “Seleccionar nueva ubicación...”</translation>
    </message>
    <message>
        <source>It contains %1+ designs.</source>
        <translation>Contiene %1+ diseños.</translation>
    </message>
    <message numerus="yes">
        <source>It contains %n designs.</source>
        <translation>
            <numerusform>Contiene %n diseño.</numerusform>
            <numerusform>Contiene %n diseños.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add folder &apos;%1&apos; to your library?</source>
        <translation>¿Añadir la carpeta “%1” a su biblioteca?</translation>
    </message>
    <message>
        <source>Nothing to add</source>
        <translation>No hay nada que añadir</translation>
    </message>
    <message>
        <source>hemloomZidididaz keeps your embroidery designs in order: drop design files or the folder containing them.

Supported formats: %1</source>
        <translation>hemloomZidididaz mantiene en orden sus diseños de bordado: arrastre aquí archivos de diseño o la carpeta que los contiene.

Formatos compatibles: %1</translation>
    </message>
</context>
<context>
    <name>DropOfferDialog</name>
    <message>
        <source>Add folders</source>
        <translation>Añadir carpetas</translation>
    </message>
    <message>
        <source>Add the folders containing the dropped designs to your library?</source>
        <translation>¿Añadir a su biblioteca las carpetas que contienen los diseños arrastrados?</translation>
    </message>
    <message>
        <source>%1 (%2+ designs)</source>
        <translation>%1 (%2+ diseños)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n designs)</source>
        <translation>
            <numerusform>%1 (%n diseño)</numerusform>
            <numerusform>%1 (%n diseños)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Not copied: the selected design %1 has the same file name.</source>
        <translation>No se copió: el diseño seleccionado %1 tiene el mismo nombre de archivo.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be copied.</source>
        <translation>
            <numerusform>Se copiará %n archivo.</numerusform>
            <numerusform>Se copiarán %n archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy embroidery files to USB</source>
        <translation>Copiar archivos de bordado a USB</translation>
    </message>
    <message>
        <source>Select target:</source>
        <translation>Seleccione el destino:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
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
        <translation>No se encontró ninguna unidad USB extraíble</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no longer on your drive.</source>
        <translation>
            <numerusform>%n archivo ya no está en su unidad.</numerusform>
            <numerusform>%n archivos ya no están en su unidad.</numerusform>
        </translation>
    </message>
    <message>
        <source>They may have been moved, renamed, deleted, or are on a drive that is not connected. Use Rescan to update your library.</source>
        <translation>Es posible que se hayan movido, cambiado de nombre o eliminado, o que estén en una unidad que no está conectada. Use “Volver a escanear” para actualizar su biblioteca.</translation>
    </message>
    <message numerus="yes">
        <source>Copy the remaining %n file(s)?</source>
        <translation>
            <numerusform>¿Copiar el archivo restante (%n)?</numerusform>
            <numerusform>¿Copiar los %n archivos restantes?</numerusform>
        </translation>
    </message>
    <message>
        <source>The USB drive is full.</source>
        <translation>La unidad USB está llena.</translation>
    </message>
    <message>
        <source>%1 needed, %2 available.</source>
        <translation>Se necesitan %1; hay %2 disponibles.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied.</source>
        <translation>
            <numerusform>No se copió %n archivo.</numerusform>
            <numerusform>No se copiaron %n archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The USB drive is no longer available.</source>
        <translation>La unidad USB ya no está disponible.</translation>
    </message>
    <message>
        <source>Re-connect the drive and try again.</source>
        <translation>Vuelva a conectar la unidad e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The USB drive is write-protected.</source>
        <translation>La unidad USB está protegida contra escritura.</translation>
    </message>
    <message>
        <source>Check the write-protection switch on the drive.</source>
        <translation>Compruebe el interruptor de protección contra escritura de la unidad.</translation>
    </message>
    <message>
        <source>Not enough free space on the USB drive.</source>
        <translation>No hay suficiente espacio libre en la unidad USB.</translation>
    </message>
    <message>
        <source>Failed to copy file to the USB drive.</source>
        <translation>No se pudo copiar el archivo en la unidad USB.</translation>
    </message>
    <message>
        <source>Security software may be blocking access to the drive.</source>
        <translation>Es posible que un software de seguridad esté bloqueando el acceso a la unidad.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s) to the USB drive.</source>
        <translation>
            <numerusform>No se pudo copiar %n archivo en la unidad USB.</numerusform>
            <numerusform>No se pudieron copiar %n archivos en la unidad USB.</numerusform>
        </translation>
    </message>
    <message>
        <source>Technical detail: %1</source>
        <translation>Detalle técnico: %1</translation>
    </message>
    <message>
        <source>Copying file %1...</source>
        <translation>Copiando el archivo %1...</translation>
    </message>
    <message>
        <source>A complete copy was saved as %1 but could not be renamed.</source>
        <translation>Se guardó una copia completa como %1, pero no se pudo cambiar su nombre.</translation>
    </message>
    <message>
        <source>The file is no longer on your drive.</source>
        <translation>El archivo ya no está en su unidad.</translation>
    </message>
    <message>
        <source>Copying was cancelled.</source>
        <translation>Se canceló la copia.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were copied successfully.</source>
        <translation>
            <numerusform>%n archivo se copió correctamente.</numerusform>
            <numerusform>%n archivos se copiaron correctamente.</numerusform>
        </translation>
    </message>
    <message>
        <source>Use Rescan to update your library.</source>
        <translation>Use “Volver a escanear” para actualizar su biblioteca.</translation>
    </message>
    <message numerus="yes">
        <source>%n further file(s) were not copied.</source>
        <translation>
            <numerusform>No se copió %n archivo más.</numerusform>
            <numerusform>No se copiaron %n archivos más.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be copied.</source>
        <translation>
            <numerusform>No se pudo copiar %n archivo.</numerusform>
            <numerusform>No se pudieron copiar %n archivos.</numerusform>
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
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Available once importing finishes</source>
        <translation>Disponible cuando termine la importación</translation>
    </message>
</context>
<context>
    <name>FolderActionsMenu</name>
    <message>
        <source>Open in File Manager</source>
        <translation>Abrir en el gestor de archivos</translation>
    </message>
</context>
<context>
    <name>FolderHintImage</name>
    <message>
        <source>Documents</source>
        <comment>example parent folder in the first-start illustration</comment>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>My Embroidery Files</source>
        <comment>the folder the user should select, in the first-start illustration</comment>
        <translation>Mis archivos de bordado</translation>
    </message>
    <message>
        <source>Flowers</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Flores</translation>
    </message>
    <message>
        <source>Animals</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Animales</translation>
    </message>
    <message>
        <source>Select this folder</source>
        <comment>callout in the first-start illustration</comment>
        <translation>Seleccione esta carpeta</translation>
    </message>
</context>
<context>
    <name>HemloomApplication</name>
    <message>
        <source>Data folder</source>
        <translation>Carpeta de datos</translation>
    </message>
    <message>
        <source>Your data folder could not be moved to the program&apos;s new name.
The program keeps using %1.</source>
        <translation>No se pudo adaptar su carpeta de datos al nuevo nombre del programa.
El programa sigue usando %1.</translation>
    </message>
    <message>
        <source>Reveal Diagnostic Log</source>
        <translation>Mostrar registro de diagnóstico</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>Se detectó una excepción no controlada:&lt;br/&gt;%1&lt;br/&gt;Informe de ello a %2</translation>
    </message>
    <message>
        <source>Preview generation stays paused for this session.
Verification will be offered again on the next launch.</source>
        <translation>La generación de vistas previas permanece en pausa durante esta sesión.
La verificación se volverá a ofrecer en el próximo inicio.</translation>
    </message>
    <message>
        <source>Preview generation paused</source>
        <translation>Generación de vistas previas en pausa</translation>
    </message>
    <message>
        <source>Preview generation keeps crashing and has been paused.
Please contact %1.</source>
        <translation>La generación de vistas previas falla repetidamente y se ha puesto en pausa.
Póngase en contacto con %1.</translation>
    </message>
    <message>
        <source>Your settings cannot be read or kept this time.</source>
        <translation>Esta vez no se puede leer ni guardar su configuración.</translation>
    </message>
    <message>
        <source>The settings file is not a regular file:
%1

The program leaves it as it is and runs with the default settings and the default data folder; changes to the settings are lost when it ends. Move that file away to have your settings read and kept again.</source>
        <translation>El archivo de configuración no es un archivo normal:
%1

El programa lo deja como está y funciona con la configuración predeterminada y la carpeta de datos predeterminada; los cambios en la configuración se pierden al cerrarlo. Mueva ese archivo a otro lugar para que su configuración se vuelva a leer y guardar.</translation>
    </message>
    <message>
        <source>A lock file of the settings is not a regular file that you can write:
%1

The program leaves it as it is and runs with the default settings and the default data folder; changes to the settings are lost when it ends. Move that file away to have your settings read and kept again.</source>
        <translation>Un archivo de bloqueo de la configuración no es un archivo normal en el que usted pueda escribir:
%1

El programa lo deja como está y funciona con la configuración predeterminada y la carpeta de datos predeterminada; los cambios en la configuración se pierden al cerrarlo. Mueva ese archivo a otro lugar para que su configuración se vuelva a leer y guardar.</translation>
    </message>
    <message>
        <source>A lock file of the settings was left in a folder that you cannot write, so it cannot be cleared:
%1

The program leaves it as it is and runs with the default settings and the default data folder; changes to the settings are lost when it ends. Make that folder writable to have your settings read and kept again.</source>
        <translation>Un archivo de bloqueo de la configuración quedó en una carpeta en la que usted no puede escribir, por lo que no se puede eliminar:
%1

El programa lo deja como está y funciona con la configuración predeterminada y la carpeta de datos predeterminada; los cambios en la configuración se pierden al cerrarlo. Permita escribir en esa carpeta para que su configuración se vuelva a leer y guardar.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>hemloomZidididaz Backup files</source>
        <translation>Copias de seguridad de hemloomZidididaz</translation>
    </message>
    <message>
        <source>&amp;Add folder...</source>
        <translation>&amp;Añadir carpeta...</translation>
    </message>
    <message>
        <source>&amp;Remove folder</source>
        <translation>&amp;Quitar carpeta</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Zoom in</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>&amp;Zoom out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>Copy to USB</source>
        <translation>Copiar a USB</translation>
    </message>
    <message>
        <source>Re&amp;scan</source>
        <translation>&amp;Volver a escanear</translation>
    </message>
    <message>
        <source>Re&amp;load all files</source>
        <translation>&amp;Recargar todos los archivos</translation>
    </message>
    <message>
        <source>Create &amp;Backup...</source>
        <translation>&amp;Crear copia de seguridad...</translation>
    </message>
    <message>
        <source>Restore Bac&amp;kup...</source>
        <translation>Res&amp;taurar copia de seguridad...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Guardar PDF...</translation>
    </message>
    <message>
        <source>Print catalog...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Cargando ...</translation>
    </message>
    <message>
        <source>Failed to load configuration:</source>
        <translation>No se pudo cargar la configuración:</translation>
    </message>
    <message>
        <source>To start fresh, delete this file and restart the application.
This will remove your folder list, tags, and favorites.</source>
        <translation>Para empezar de cero, elimine este archivo y reinicie la aplicación.
Se eliminarán su lista de carpetas, sus etiquetas y sus favoritos.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Select the folder with your embroidery files</source>
        <translation>Seleccione la carpeta con sus archivos de bordado</translation>
    </message>
    <message>
        <source>Subfolders cannot be removed</source>
        <translation>No se pueden quitar las subcarpetas</translation>
    </message>
    <message>
        <source>Select the top-level folder to remove it.</source>
        <translation>Seleccione la carpeta de nivel superior para quitarla.</translation>
    </message>
    <message>
        <source>Remove selected folder from list?</source>
        <translation>¿Quitar de la lista la carpeta seleccionada?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no longer accessible.</source>
        <translation>
            <numerusform>%n archivo ya no está accesible.</numerusform>
            <numerusform>%n archivos ya no están accesibles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select New Location</source>
        <translation>Seleccionar nueva ubicación</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in your library</source>
        <translation>“%1” ya está en su biblioteca</translation>
    </message>
    <message numerus="yes">
        <source>%n new design(s) will be added.</source>
        <translation>
            <numerusform>Se añadirá %n diseño nuevo.</numerusform>
            <numerusform>Se añadirán %n diseños nuevos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing design(s) will be removed.</source>
        <translation>
            <numerusform>Se quitará %n diseño que falta.</numerusform>
            <numerusform>Se quitarán %n diseños que faltan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Use &apos;%1&apos; as the new location of &apos;%2&apos;?</source>
        <translation>¿Usar “%1” como nueva ubicación de “%2”?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Add as New Folder</source>
        <translation>Añadir como carpeta nueva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Crear copia de seguridad</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Error en la copia de seguridad</translation>
    </message>
    <message>
        <source>Could not create backup file.</source>
        <translation>No se pudo crear el archivo de copia de seguridad.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>Restore backup?</source>
        <translation>¿Restaurar la copia de seguridad?</translation>
    </message>
    <message>
        <source>This will replace your current configuration with the backup.</source>
        <translation>Su configuración actual se sustituirá por la de la copia de seguridad.</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>Error en la restauración</translation>
    </message>
    <message>
        <source>No embroidery files selected!</source>
        <translation>¡No hay archivos de bordado seleccionados!</translation>
    </message>
    <message>
        <source>Please select the files you want to copy to your USB drive.</source>
        <translation>Seleccione los archivos que desea copiar en su unidad USB.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library</source>
        <translation>No se pudo guardar su biblioteca</translation>
    </message>
    <message>
        <source>Your library could not be saved.</source>
        <translation>No se pudo guardar su biblioteca.</translation>
    </message>
    <message>
        <source>Your disk may be full. Free up some space and try again, or save a backup of your library to another location.</source>
        <translation>Es posible que su disco esté lleno. Libere espacio e inténtelo de nuevo, o guarde una copia de seguridad de su biblioteca en otra ubicación.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Save a Backup…</source>
        <translation>Guardar una copia de seguridad…</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Salir sin guardar</translation>
    </message>
    <message>
        <source>Save Library Backup</source>
        <translation>Guardar copia de seguridad de la biblioteca</translation>
    </message>
    <message>
        <source>Could not write the backup to that location.</source>
        <translation>No se pudo escribir la copia de seguridad en esa ubicación.</translation>
    </message>
    <message>
        <source>Your library file was changed by another program.</source>
        <translation>Otro programa ha modificado el archivo de su biblioteca.</translation>
    </message>
    <message>
        <source>Your unsaved changes are kept and will be saved over that file.</source>
        <translation>Sus cambios no guardados se conservan y se guardarán sobrescribiendo ese archivo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library — will retry on the next change.</source>
        <translation>No se pudo guardar su biblioteca; se volverá a intentar con el próximo cambio.</translation>
    </message>
    <message numerus="yes">
        <source>%1

Remove them from your hemloomZidididaz library? This will also remove tags, notes, and favorites for these files.</source>
        <translation>
            <numerusform>%1

¿Quitarlo de su biblioteca de hemloomZidididaz? También se quitarán las etiquetas, notas y favoritos de este archivo.</numerusform>
            <numerusform>%1

¿Quitarlos de su biblioteca de hemloomZidididaz? También se quitarán las etiquetas, notas y favoritos de estos archivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1

%n design(s) in this folder have tags, notes, or favorites, which will be lost, even if you add the folder again.</source>
        <translation>
            <numerusform>%1

%n diseño de esta carpeta tiene etiquetas, notas o favoritos, que se perderán aunque vuelva a añadir la carpeta.</numerusform>
            <numerusform>%1

%n diseños de esta carpeta tienen etiquetas, notas o favoritos, que se perderán aunque vuelva a añadir la carpeta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) found in the new location will keep their tags, notes, and favorites.</source>
        <translation>
            <numerusform>%n diseño encontrado en la nueva ubicación conservará sus etiquetas, notas y favoritos.</numerusform>
            <numerusform>%n diseños encontrados en la nueva ubicación conservarán sus etiquetas, notas y favoritos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them have tags, notes, or favorites, which will be lost.</source>
        <translation>
            <numerusform>%n de ellos tiene etiquetas, notas o favoritos, que se perderán.</numerusform>
            <numerusform>%n de ellos tienen etiquetas, notas o favoritos, que se perderán.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewsArea</name>
    <message>
        <source>Learn more</source>
        <translation>Más información</translation>
    </message>
</context>
<context>
    <name>OnboardingMonitorWindow</name>
    <message>
        <source>Onboarding Monitor</source>
        <translation>Monitor de primeros pasos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Onboarding tracking is disabled this session.

Reason: %1</source>
        <translation>El seguimiento de los primeros pasos está desactivado en esta sesión.

Motivo: %1</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Idioma cambiado</translation>
    </message>
    <message>
        <source>Please restart the application to apply the new language.</source>
        <translation>Reinicie la aplicación para aplicar el nuevo idioma.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>use imperial units (inch)</source>
        <translation>usar unidades imperiales (pulgadas)</translation>
    </message>
    <message>
        <source>Tags, notes and design previews are stored in this directory:</source>
        <translation>Las etiquetas, las notas y las vistas previas de los diseños se guardan en esta carpeta:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&lt;b&gt;hemloomZidididaz updates&lt;/b&gt;</source>
        <translation>&lt;b&gt;Actualizaciones de hemloomZidididaz&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Include beta updates (always enabled for beta versions)</source>
        <translation>Incluir actualizaciones beta (siempre activado en versiones beta)</translation>
    </message>
    <message>
        <source>Enable data collection</source>
        <translation>Activar la recopilación de datos</translation>
    </message>
    <message>
        <source>Updates &amp;&amp; Privacy</source>
        <translation>Actualizaciones &amp;&amp; privacidad</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Your random user id: %1</source>
        <translation>Su identificador de usuario aleatorio: %1</translation>
    </message>
</context>
<context>
    <name>PreviewBrowser</name>
    <message>
        <source>Add the folder that contains your embroidery files</source>
        <translation>Añada la carpeta que contiene sus archivos de bordado</translation>
    </message>
    <message>
        <source>hemloomZidididaz finds all designs in that folder and in all its subfolders.</source>
        <translation>hemloomZidididaz encuentra todos los diseños de esa carpeta y de todas sus subcarpetas.</translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation>Añadir carpeta...</translation>
    </message>
    <message>
        <source>or drop files and folders here</source>
        <translation>o arrastre archivos y carpetas aquí</translation>
    </message>
    <message>
        <source>Select a folder to browse embroidery files</source>
        <translation>Seleccione una carpeta para explorar los archivos de bordado</translation>
    </message>
    <message>
        <source>Folder not available:</source>
        <translation>Carpeta no disponible:</translation>
    </message>
    <message>
        <source>Select New Location...</source>
        <translation>Seleccionar nueva ubicación...</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Quitar de la biblioteca</translation>
    </message>
    <message>
        <source>This folder contains no embroidery files</source>
        <translation>Esta carpeta no contiene archivos de bordado</translation>
    </message>
    <message numerus="yes">
        <source>%n more files hidden by active filters</source>
        <translation>
            <numerusform>%n archivo más oculto por los filtros activos</numerusform>
            <numerusform>%n archivos más ocultos por los filtros activos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n files are hidden by active filters</source>
        <translation>
            <numerusform>El único archivo está oculto por los filtros activos</numerusform>
            <numerusform>Los %n archivos están ocultos por los filtros activos</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Borrar filtros</translation>
    </message>
</context>
<context>
    <name>PreviewSheet</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>Preparing %1</source>
        <translation>Preparando %1</translation>
    </message>
    <message>
        <source>Cannot read backup file.</source>
        <translation>No se puede leer el archivo de copia de seguridad.</translation>
    </message>
    <message>
        <source>Backup file does not contain project data.</source>
        <translation>El archivo de copia de seguridad no contiene datos del proyecto.</translation>
    </message>
    <message>
        <source>Backup file is not a valid hemloomZidididaz backup.</source>
        <translation>El archivo no es una copia de seguridad válida de hemloomZidididaz.</translation>
    </message>
    <message>
        <source>Cannot write project file.</source>
        <translation>No se puede escribir el archivo del proyecto.</translation>
    </message>
    <message>
        <source>This backup uses project format %1; this build restores up to format %2.</source>
        <translation>Esta copia de seguridad usa el formato de proyecto %1; esta versión del programa restaura hasta el formato %2.</translation>
    </message>
    <message>
        <source>This backup uses text schema %1; this build restores up to schema %2.</source>
        <translation>Esta copia de seguridad usa el esquema de texto %1; esta versión del programa restaura hasta el esquema %2.</translation>
    </message>
</context>
<context>
    <name>ProjectSynchronizer</name>
    <message>
        <source>Aborting...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Checking designs %1 of %2</source>
        <translation>Comprobando diseños: %1 de %2</translation>
    </message>
    <message>
        <source>Matching %1</source>
        <translation>Comparando %1</translation>
    </message>
    <message>
        <source>Reconnecting %1</source>
        <translation>Volviendo a vincular %1</translation>
    </message>
    <message>
        <source>Importer error:</source>
        <translation>Error de importación:</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Cargando %1</translation>
    </message>
</context>
<context>
    <name>PropertiesBox</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>Puntadas</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation>Etiquetas:</translation>
    </message>
    <message>
        <source>none selected</source>
        <translation>ninguno seleccionado</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n seleccionado</numerusform>
            <numerusform>%n seleccionados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Flushing all settings</source>
        <translation>Guardando toda la configuración</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid hemloomZidididaz project file</source>
        <translation>“%1” no es un archivo de proyecto de hemloomZidididaz válido</translation>
    </message>
    <message>
        <source>Failed to open file &apos;%1&apos;</source>
        <translation>No se pudo abrir el archivo “%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a &apos;%2&apos; file, not a hemloomZidididaz project</source>
        <translation>“%1” es un archivo “%2”, no un proyecto de hemloomZidididaz</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses text schema %2; this build reads up to schema %3.</source>
        <translation>“%1” usa el esquema de texto %2; esta versión del programa lee hasta el esquema %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a hemloomZidididaz project file</source>
        <translation>“%1” no es un archivo de proyecto de hemloomZidididaz</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no valid format version</source>
        <translation>“%1” no tiene una versión de formato válida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses project format %2; this build reads up to format %3.</source>
        <translation>“%1” usa el formato de proyecto %2; esta versión del programa lee hasta el formato %3.</translation>
    </message>
    <message>
        <source>XML parser error: %1</source>
        <translation>Error del analizador XML: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; nests its elements more than %2 levels deep; it is no hemloomZidididaz project file</source>
        <translation>“%1” anida sus elementos en más de %2 niveles; no es un archivo de proyecto de hemloomZidididaz</translation>
    </message>
    <message>
        <source>XML parser error: %1 (line %2)</source>
        <translation>Error del analizador XML: %1 (línea %2)</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>Elemento de lista desconocido “%1”</translation>
    </message>
    <message>
        <source>Corrupt project: file references unknown thread id %1</source>
        <translation>Proyecto dañado: un archivo hace referencia al ID de hilo desconocido %1</translation>
    </message>
    <message>
        <source>Corrupt project: no thread id left in pool</source>
        <translation>Proyecto dañado: no quedan ID de hilo libres en el grupo</translation>
    </message>
    <message>
        <source>Corrupt project: invalid thread id %1 in pool</source>
        <translation>Proyecto dañado: ID de hilo %1 no válido en el grupo</translation>
    </message>
    <message>
        <source>Corrupt project: duplicate thread id %1 in pool</source>
        <translation>Proyecto dañado: ID de hilo %1 duplicado en el grupo</translation>
    </message>
    <message>
        <source>Exporting embroidery pattern %1/%2...</source>
        <translation>Exportando diseño de bordado %1/%2...</translation>
    </message>
    <message>
        <source>any</source>
        <translation>cualquiera</translation>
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
        <translation>ancho</translation>
    </message>
    <message>
        <source>h</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>&lt;enter tag name&gt;</source>
        <translation>&lt;introduzca el nombre de la etiqueta&gt;</translation>
    </message>
    <message>
        <source>- show all files -</source>
        <translation>- mostrar todos los archivos -</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds more than any hemloomZidididaz library: over %2 designs and thread colours, or over %3 MiB of texts and lists</source>
        <translation>“%1” contiene más que cualquier biblioteca de hemloomZidididaz: más de %2 diseños y colores de hilo, o más de %3 MiB de textos y listas</translation>
    </message>
</context>
<context>
    <name>SizeFilterPanel</name>
    <message>
        <source>include rotated designs</source>
        <translation>incluir diseños girados</translation>
    </message>
    <message>
        <source>min</source>
        <translation>mín</translation>
    </message>
    <message>
        <source>max</source>
        <translation>máx</translation>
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
        <translation>Ancho (%1):</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <translation>Alto (%1):</translation>
    </message>
</context>
<context>
    <name>StatisticsConsentDialog</name>
    <message>
        <source>Usage statistics</source>
        <translation>Estadísticas de uso</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Preparing…</source>
        <translation>Preparando…</translation>
    </message>
    <message>
        <source>Importing designs %1 of %2</source>
        <translation>Importando diseños: %1 de %2</translation>
    </message>
</context>
<context>
    <name>TagLabel</name>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on all selected files.</source>
        <translation>La etiqueta &lt;b&gt;%1&lt;/b&gt; está asignada a todos los archivos seleccionados.</translation>
    </message>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on some of the selected files.</source>
        <translation>La etiqueta &lt;b&gt;%1&lt;/b&gt; está asignada a algunos de los archivos seleccionados.</translation>
    </message>
    <message>
        <source>Remove tag &lt;b&gt;%1&lt;/b&gt; from all selected files</source>
        <translation>Quitar la etiqueta &lt;b&gt;%1&lt;/b&gt; de todos los archivos seleccionados</translation>
    </message>
</context>
<context>
    <name>TagListWidget</name>
    <message>
        <source>- untagged files -</source>
        <translation>- archivos sin etiquetas -</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos;</source>
        <translation>Eliminar “%1”</translation>
    </message>
    <message>
        <source>Rename &apos;%1&apos;</source>
        <translation>Cambiar nombre de “%1”</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n tags</source>
        <translation>
            <numerusform>Eliminar %n etiqueta</numerusform>
            <numerusform>Eliminar %n etiquetas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagWidget</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>&lt;p&gt;Select an existing tag from the drop down list or enter a new tag. The tag is added to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Seleccione una etiqueta existente de la lista desplegable o introduzca una nueva. La etiqueta se añade a todos los archivos seleccionados.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Add tag to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Añadir la etiqueta a todos los archivos seleccionados.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>¡Nombre de etiqueta no permitido!</translation>
    </message>
    <message>
        <source>add tag &apos;%1&apos;</source>
        <translation>añadir etiqueta “%1”</translation>
    </message>
    <message>
        <source>remove tag &apos;%1&apos;</source>
        <translation>quitar etiqueta “%1”</translation>
    </message>
</context>
<context>
    <name>TagsBox</name>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Empty tag name not allowed!</source>
        <translation>¡No se permite un nombre de etiqueta vacío!</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>¡Nombre de etiqueta no permitido!</translation>
    </message>
    <message>
        <source>Tag with this name already exists!</source>
        <translation>¡Ya existe una etiqueta con este nombre!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>rename tag</source>
        <translation>cambiar nombre de etiqueta</translation>
    </message>
    <message numerus="yes">
        <source>This tag is attached to %n files</source>
        <translation>
            <numerusform>Esta etiqueta está asignada a %n archivo</numerusform>
            <numerusform>Esta etiqueta está asignada a %n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleting the tag will also remove it from these files. Continue?</source>
        <translation>
            <numerusform>Al eliminar la etiqueta, también se quitará de este archivo. ¿Continuar?</numerusform>
            <numerusform>Al eliminar la etiqueta, también se quitará de estos archivos. ¿Continuar?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected tags are attached to %n files and will also be removed from them.</source>
        <translation>
            <numerusform>Las etiquetas seleccionadas están asignadas a %n archivo y también se quitarán de él.</numerusform>
            <numerusform>Las etiquetas seleccionadas están asignadas a %n archivos y también se quitarán de ellos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n tags?</source>
        <translation>
            <numerusform>¿Eliminar %n etiqueta?</numerusform>
            <numerusform>¿Eliminar %n etiquetas?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n unused tags?</source>
        <translation>
            <numerusform>¿Eliminar %n etiqueta sin usar?</numerusform>
            <numerusform>¿Eliminar %n etiquetas sin usar?</numerusform>
        </translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>Añadir etiqueta</translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation>Eliminar etiqueta</translation>
    </message>
    <message>
        <source>Rename tag</source>
        <translation>Cambiar nombre de etiqueta</translation>
    </message>
    <message>
        <source>Remove all unused tags</source>
        <translation>Eliminar todas las etiquetas sin usar</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Ctrl+click to combine tags</source>
        <translation>Ctrl+clic para combinar etiquetas</translation>
    </message>
    <message>
        <source>Hide this tip</source>
        <translation>Ocultar este consejo</translation>
    </message>
</context>
<context>
    <name>VerificationDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Submit files</source>
        <translation>Enviar archivos</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Verifying design files</source>
        <translation>Verificando archivos de diseño</translation>
    </message>
    <message>
        <source>hemloomZidididaz closed unexpectedly while generating previews.
Your design files are being checked — this happens only once.</source>
        <translation>hemloomZidididaz se cerró inesperadamente al generar las vistas previas.
Se están comprobando sus archivos de diseño; esto solo ocurre una vez.</translation>
    </message>
    <message>
        <source>Submitting sends these design files to Velmora GmbH solely for debugging and fixing hemloomZidididaz. We do not use them for any other purpose. The files are transmitted through an encrypted connection and processed according to our </source>
        <translation>Al enviarlos, estos archivos de diseño se transmiten a Velmora GmbH únicamente para depurar y corregir hemloomZidididaz. No los utilizamos para ningún otro fin. Los archivos se transmiten mediante una conexión cifrada y se procesan conforme a nuestra </translation>
    </message>
    <message>
        <source>privacy policy</source>
        <translation>política de privacidad</translation>
    </message>
    <message numerus="yes">
        <source>%n design file(s) crashed preview generation and were skipped.</source>
        <translation>
            <numerusform>%n archivo de diseño provocó un fallo en la generación de vistas previas y se omitió.</numerusform>
            <numerusform>%n archivos de diseño provocaron un fallo en la generación de vistas previas y se omitieron.</numerusform>
        </translation>
    </message>
</context>
</TS>
