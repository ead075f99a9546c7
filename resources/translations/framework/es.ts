<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Failed to start update</source>
        <translation>No se pudo iniciar la actualización</translation>
    </message>
    <message>
        <source>Failed to start:
%1 /i %2</source>
        <translation>No se pudo iniciar:
%1 /i %2</translation>
    </message>
    <message>
        <source>No installer command is set on this system, so the update cannot be installed.</source>
        <translation>No hay ningún comando de instalación configurado en este sistema, por lo que la actualización no se puede instalar.</translation>
    </message>
    <message>
        <source>The installer command cannot be run:
%1</source>
        <translation>No se puede ejecutar el comando de instalación:
%1</translation>
    </message>
    <message>
        <source>The downloaded update is missing:
%1</source>
        <translation>Falta la actualización descargada:
%1</translation>
    </message>
</context>
<context>
    <name>DesktopFileAssociationHandler</name>
    <message>
        <source>Error in setting Registry values</source>
        <translation>Error al establecer los valores del Registro</translation>
    </message>
    <message>
        <source>registration database update failed for key &apos;%1&apos;.</source>
        <translation>Error al actualizar la base de datos del Registro para la clave “%1”.</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory &apos;%1&apos;</source>
        <translation>Escaneando la carpeta “%1”</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>ICON</source>
        <translation>ICONO</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Descargando %1</translation>
    </message>
    <message>
        <source>The server stopped sending data.</source>
        <translation>El servidor dejó de enviar datos.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Error en la descarga</translation>
    </message>
    <message>
        <source>The download was redirected to another server: %1</source>
        <translation>La descarga se redirigió a otro servidor: %1</translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation>La descarga se redirigió demasiadas veces.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>La descarga está incompleta: se recibieron %1 de %2 bytes.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>No se pudo verificar la descarga</translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <translation>Vuelva a intentarlo más tarde. Si el error persiste, póngase en contacto con %1.</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>No se pudo guardar la actualización</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <translation>No se pudo escribir la actualización en %1</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <translation>Informe de fallos de %1</translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us to answer your request. It travels over an encrypted connection and is processed under our &lt;a href=&quot;%2&quot;&gt;privacy policy&lt;/a&gt;. You can withdraw this consent at any time for the future.</source>
        <translation>Al hacer clic en Enviar, acepta que los datos introducidos arriba, incluidos el nombre y la versión de la aplicación y el sistema operativo%1, se nos envíen y los almacenemos para responder a su solicitud. Se transmiten a través de una conexión cifrada y se procesan según nuestra &lt;a href=&quot;%2&quot;&gt;política de privacidad&lt;/a&gt;. Puede retirar este consentimiento en cualquier momento con efecto para el futuro.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>¿Qué le gusta y qué podemos mejorar?</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>Comentario rápido</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>Su pregunta:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&quot;%1&quot;&gt;knowledge base&lt;/a&gt;?</source>
        <translation>¿Ha consultado nuestra &lt;a href=&quot;%1&quot;&gt;base de conocimientos&lt;/a&gt;?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>Pregunta de soporte</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>¿Qué función le gustaría que añadiéramos o mejoráramos?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>¿Qué importancia tiene para usted?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <translation>Estaría bien</translation>
    </message>
    <message>
        <source>Very important</source>
        <translation>Muy importante</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <translation>Imprescindible</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Sugerencia de función</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>¿Qué esperaba que ocurriera? ¿Qué ocurrió en su lugar?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>¿Qué pasos reproducen este problema?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>Es un error crítico</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Informe de error</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <translation>&lt;b&gt;Lo sentimos, %1 se ha cerrado inesperadamente.&lt;/b&gt;&lt;br&gt;&lt;br&gt;Describa qué estaba haciendo justo antes del fallo. (opcional)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>Va a enviar la siguiente información:</translation>
    </message>
    <message>
        <source>Compressed Microsoft minidump file (size %1 kB)

Containing:
  - thread information
  - call stack of each thread
  - loaded libraries
Does not contain project data!
</source>
        <translation>Archivo minidump de Microsoft comprimido (tamaño %1 kB)

Contiene:
  - información de los hilos de ejecución
  - pila de llamadas de cada hilo
  - bibliotecas cargadas
¡No contiene datos del proyecto!
</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <translation>Su &amp;correo electrónico:</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>Opcional: para avisarle cuando esté solucionado</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>Obligatorio: respondemos por correo electrónico</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>Opcional: para poder hacerle preguntas adicionales</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>Introduzca una dirección de correo electrónico válida:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>Introduzca una dirección de correo electrónico válida o deje el campo vacío:</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Enviando comentarios</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>Enviando comentarios...</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>Error al enviar el mensaje</translation>
    </message>
    <message>
        <source>The service sent the message on to another address, where it was not sent: %1</source>
        <translation>El servicio reenvió el mensaje a otra dirección, donde no se envió: %1</translation>
    </message>
    <message>
        <source>The service did not answer.</source>
        <translation>El servicio no respondió.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>¡Gracias! Su mensaje se ha enviado.</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>Mensaje enviado</translation>
    </message>
    <message>
        <source>Replies will go to: %1</source>
        <translation>Las respuestas se enviarán a: %1</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation>No se pudo cargar %1: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
</context>
<context>
    <name>GAbstractFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Abrir el selector de archivos</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>Excepción crítica</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Nuevo proyecto</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Crear un proyecto nuevo</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>&amp;Abrir proyecto...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>Abrir un proyecto existente</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencias...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Acerca de %1</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostrar información sobre la aplicación</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>Documentación...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentación</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>Tutoriales...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutoriales</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>Acuerdos de licencia...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>Acuerdos de licencia</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Agradecimientos...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>Send feedback ...</source>
        <translation>Enviar comentarios ...</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>Enviar comentarios, sugerencias de funciones e informes de errores</translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation>Buscar actualizaciones ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>untitled document</source>
        <translation>documento sin título</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>Se detectó un error no controlado:&lt;br/&gt;%1&lt;br/&gt;Informe de ello a %2</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>Se detectó una excepción no controlada:&lt;br/&gt;%1&lt;br/&gt;Informe de ello a %2</translation>
    </message>
    <message>
        <source>The document could not be found.</source>
        <translation>No se encontró el documento.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <translation>Nombre del bit</translation>
    </message>
    <message>
        <source>value (hex)</source>
        <translation>valor (hex)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Inv.</source>
        <translation>Inv.</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>El valor no puede estar vacío</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>El valor debe ser un número de coma flotante</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation>Todos los tipos conocidos (%1)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Convertir al framework:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>Actualizar la configuración del proyecto a los valores recomendados</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>Crear un formato de datos propio...</translation>
    </message>
    <message>
        <source>Convert to framework</source>
        <translation>Convertir al framework</translation>
    </message>
    <message>
        <source>popular</source>
        <translation>populares</translation>
    </message>
    <message>
        <source>generic</source>
        <translation>genéricos</translation>
    </message>
    <message>
        <source>all</source>
        <translation>todos</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <translation>Ignorar en el proyecto</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <translation>Ignorar siempre</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Recordármelo más tarde</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>No es un valor hexadecimal válido. Los caracteres permitidos son 0-9 a-f.</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <translation>El valor debe constar de %1 caracteres hexadecimales (actualmente: %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <translation>Longitud mínima: %1 caracteres hexadecimales (actualmente: %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2</source>
        <translation>Longitud máxima: %1 caracteres hexadecimales (actualmente: %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>El valor debe ser un número entero</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <translation>Ha ocurrido lo siguiente:</translation>
    </message>
</context>
<context>
    <name>GLogSettingsWidget</name>
    <message>
        <source>Facility</source>
        <translation>Área</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>&amp;Guardar proyecto</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>Guardar el proyecto en el disco</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Guardar el proyecto con otro nombre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Cerrar proyecto</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Abrir reciente</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>El documento se ha modificado.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>GPointEditWidget</name>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
</context>
<context>
    <name>GProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>No existe la colección de valores predefinidos del tipo “%1”</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>El tamaño debe ser un número entero positivo</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>El valor debe ser un número entero positivo</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation>Ignorar en el archivo</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation>Ignorar siempre</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>No program on this computer is set up to open this:</source>
        <translation>Ningún programa de este equipo está configurado para abrir esto:</translation>
    </message>
    <message>
        <source>No program on this computer is set up to open these:</source>
        <translation>Ningún programa de este equipo está configurado para abrir estos elementos:</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>La propiedad “%1” ya existe en el valor predefinido “%2”</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>La propiedad “%1” no existe en el valor predefinido “%2”</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <translation>varios valores</translation>
    </message>
    <message>
        <source>&apos;%1&apos; change</source>
        <translation>Cambio de “%1”</translation>
    </message>
</context>
<context>
    <name>PropertyFileReadVisitor</name>
    <message>
        <source>Failed to read list &apos;%1&apos; from XML!
(%2)</source>
        <translation>No se pudo leer la lista “%1” del XML.
(%2)</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos;</source>
        <translation>Número entero no válido “%1”</translation>
    </message>
    <message>
        <source>Invalid unsigned integer &apos;%1&apos;</source>
        <translation>Número entero sin signo no válido “%1”</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos;</source>
        <translation>Número no válido “%1”</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos; in int list</source>
        <translation>Número entero no válido “%1” en la lista de enteros</translation>
    </message>
    <message>
        <source>Unknown preset type &apos;%1&apos;</source>
        <translation>Tipo de valor predefinido desconocido “%1”</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>No existe la colección de valores predefinidos del tipo “%1”</translation>
    </message>
</context>
<context>
    <name>PropertyFileWriteVisitor</name>
    <message>
        <source>cannot write a reference without a preset</source>
        <translation>no se puede escribir una referencia sin valor predefinido</translation>
    </message>
</context>
<context>
    <name>PropertyPointFEdit</name>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
</context>
<context>
    <name>PropertyPresetCollection</name>
    <message>
        <source>property preset &apos;%1&apos; not found in &apos;%2&apos;</source>
        <translation>No se encontró el valor predefinido de propiedad “%1” en “%2”</translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>No se puede añadir un valor predefinido de propiedad sin nombre a la colección “%1”</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation>El valor predefinido de propiedad “%1” ya existe en “%2”</translation>
    </message>
    <message>
        <source>Add %1 %2</source>
        <translation>Añadir %1 %2</translation>
    </message>
    <message>
        <source>Remove %1 %2</source>
        <translation>Quitar %1 %2</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>una propiedad de referencia no puede establecerse en NULL</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation>no se puede asignar el tipo “%1” a una propiedad de referencia del tipo “%2”</translation>
    </message>
</context>
<context>
    <name>PropertyTextWriteVisitor</name>
    <message>
        <source>cannot write the non-finite number %1 (at %2)</source>
        <translation>no se puede escribir el número no finito %1 (en %2)</translation>
    </message>
    <message>
        <source>cannot write a reference without a preset (at %1)</source>
        <translation>no se puede escribir una referencia sin valor predefinido (en %1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>editor de propiedades: conflicto de tipos en la selección múltiple</translation>
    </message>
    <message>
        <source>cannot record an undoable change of a property that belongs to no project</source>
        <translation>no se puede registrar un cambio deshacible de una propiedad que no pertenece a ningún proyecto</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>La colección de valores predefinidos del tipo “%1” ya existe</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>no se puede añadir la propiedad a la lista (etiqueta de elemento esperada: “%1”): tipo incorrecto</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation>el elemento en el índice %1 de la lista (etiqueta de elemento esperada: “%2”) tiene un tipo incorrecto</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>se solicitó la propiedad no definida “%1”</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>la propiedad solicitada “%1” tiene un tipo incorrecto</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>la propiedad “%1” ya existe en la estructura “%2”</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>se esperaba un objeto</translation>
    </message>
    <message>
        <source>expected a list</source>
        <translation>se esperaba una lista</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>se esperaba un valor</translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation>número mal formado “%1”</translation>
    </message>
    <message>
        <source>duplicate key &apos;%1&apos;</source>
        <translation>clave duplicada “%1”</translation>
    </message>
    <message>
        <source>malformed boolean &apos;%1&apos;</source>
        <translation>valor booleano mal formado “%1”</translation>
    </message>
    <message>
        <source>negative id &apos;%1&apos; in int list</source>
        <translation>ID negativo “%1” en la lista de enteros</translation>
    </message>
    <message>
        <source>unknown preset type &apos;%1&apos;</source>
        <translation>tipo de valor predefinido desconocido “%1”</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>no existe la colección de valores predefinidos del tipo “%1”</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is empty</source>
        <translation>el campo de encabezado “%1” está vacío</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is not a number</source>
        <translation>el campo de encabezado “%1” no es un número</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is out of range</source>
        <translation>el campo de encabezado “%1” está fuera del intervalo permitido</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; must be at least 1</source>
        <translation>el campo de encabezado “%1” debe ser al menos 1</translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation>error en el archivo de proyecto: %1 (en %2)</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>clave desconocida &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>archivo demasiado grande</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>Error al buscar actualizaciones</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>No se puede leer el canal de actualizaciones. (No es XML)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>No se puede leer el canal de actualizaciones. (No es RSS)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>No se puede leer el canal de actualizaciones. (No se encontró ningún canal)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>No hay actualizaciones nuevas</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation>No hay actualizaciones nuevas disponibles para %1</translation>
    </message>
</context>
<context>
    <name>UpdaterDialog</name>
    <message>
        <source>A newer version of %1 is available!</source>
        <translation>¡Hay una versión más reciente de %1 disponible!</translation>
    </message>
    <message>
        <source>%1 %2 is now available - you have %3. Would you like to download it now?</source>
        <translation>%1 %2 ya está disponible; usted tiene la %3. ¿Desea descargarla ahora?</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <source>A newer version of XXX is available!</source>
        <translation>¡Hay una versión más reciente de XXX disponible!</translation>
    </message>
    <message>
        <source>XXX 1.1.1 is now available - you have -. Would you like to download it now?</source>
        <translation>XXX 1.1.1 ya está disponible; usted tiene la -. ¿Desea descargarla ahora?</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>Notas de la versión:</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Omitir esta versión</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Recordármelo más tarde</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Instalar actualización</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>Zoom automático</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>in</source>
        <translation>ampliar</translation>
    </message>
    <message>
        <source>out</source>
        <translation>reducir</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>ajustar</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rueda del ratón</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>continuo</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Arrastrar</translation>
    </message>
    <message>
        <source>pan view</source>
        <translation>desplazar la vista</translation>
    </message>
</context>
</TS>
