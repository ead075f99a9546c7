<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Failed to start update</source>
        <translation>Impossibile avviare l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Failed to start:
%1 /i %2</source>
        <translation>Impossibile avviare:
%1 /i %2</translation>
    </message>
    <message>
        <source>No installer command is set on this system, so the update cannot be installed.</source>
        <translation>Su questo sistema non è impostato alcun comando di installazione: l’aggiornamento non può essere installato.</translation>
    </message>
    <message>
        <source>The installer command cannot be run:
%1</source>
        <translation>Impossibile eseguire il comando di installazione:
%1</translation>
    </message>
    <message>
        <source>The downloaded update is missing:
%1</source>
        <translation>L’aggiornamento scaricato non è presente:
%1</translation>
    </message>
</context>
<context>
    <name>DesktopFileAssociationHandler</name>
    <message>
        <source>Error in setting Registry values</source>
        <translation>Errore nell&apos;impostazione dei valori del Registro di sistema</translation>
    </message>
    <message>
        <source>registration database update failed for key &apos;%1&apos;.</source>
        <translation>aggiornamento del database di registrazione non riuscito per la chiave “%1”.</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostra nel gestore di file</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory &apos;%1&apos;</source>
        <translation>Scansione della cartella “%1”</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>ICON</source>
        <translation>ICONA</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Download di %1</translation>
    </message>
    <message>
        <source>The server stopped sending data.</source>
        <translation>Il server ha smesso di inviare dati.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>The download was redirected to another server: %1</source>
        <translation>Il download è stato reindirizzato a un altro server: %1</translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation>Il download è stato reindirizzato troppe volte.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>Il download è incompleto: ricevuti %1 byte su %2.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>Impossibile verificare il download</translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <translation>Riprova più tardi. Se il problema persiste, contatta %1.</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>Impossibile salvare l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <translation>Impossibile scrivere l&apos;aggiornamento in %1</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <translation>Segnalazione arresti anomali di %1</translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us to answer your request. It travels over an encrypted connection and is processed under our &lt;a href=&quot;%2&quot;&gt;privacy policy&lt;/a&gt;. You can withdraw this consent at any time for the future.</source>
        <translation>Facendo clic su Invia acconsenti che i dati inseriti sopra, compresi il nome e la versione dell&apos;applicazione e il sistema operativo%1, ci vengano inviati e siano da noi conservati per rispondere alla tua richiesta. I dati viaggiano su una connessione crittografata e sono trattati secondo la nostra &lt;a href=&quot;%2&quot;&gt;informativa sulla privacy&lt;/a&gt;. Puoi revocare questo consenso in qualsiasi momento per il futuro.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>Cosa ti piace, cosa possiamo migliorare?</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>Feedback rapido</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Argomento:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>La tua domanda:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&quot;%1&quot;&gt;knowledge base&lt;/a&gt;?</source>
        <translation>Hai consultato la nostra &lt;a href=&quot;%1&quot;&gt;knowledge base&lt;/a&gt;?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>Richiesta di assistenza</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>Quale funzione vorresti veder aggiunta o migliorata?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>Quanto è importante per te?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <translation>Sarebbe utile</translation>
    </message>
    <message>
        <source>Very important</source>
        <translation>Molto importante</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <translation>Indispensabile</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Richiesta di funzionalità</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>Cosa ti aspettavi che succedesse? Cosa è successo invece?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>Quali passaggi riproducono il problema?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>Si tratta di un bug critico</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Segnalazione bug</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <translation>&lt;b&gt;Spiacenti, %1 si è arrestato in modo anomalo!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Descrivi cosa stavi facendo subito prima dell&apos;arresto. (facoltativo)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>Stai inviando le seguenti informazioni:</translation>
    </message>
    <message>
        <source>Compressed Microsoft minidump file (size %1 kB)

Containing:
  - thread information
  - call stack of each thread
  - loaded libraries
Does not contain project data!
</source>
        <translation>File minidump Microsoft compresso (dimensione %1 kB)

Contiene:
  - informazioni sui thread
  - stack di chiamate di ogni thread
  - librerie caricate
Non contiene dati di progetto!
</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <translation>Il tuo indirizzo &amp;email:</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>Facoltativo: per avvisarti quando sarà risolto</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>Obbligatorio: rispondiamo via email</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>Facoltativo: per poterti fare altre domande</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facoltativo</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>Inserisci un indirizzo email valido:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>Inserisci un indirizzo email valido o lascia vuoto il campo:</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Invio del feedback</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>Invio del feedback...</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>Invio del messaggio non riuscito</translation>
    </message>
    <message>
        <source>The service sent the message on to another address, where it was not sent: %1</source>
        <translation>Il servizio ha inoltrato il messaggio a un altro indirizzo, dove non è stato inviato: %1</translation>
    </message>
    <message>
        <source>The service did not answer.</source>
        <translation>Il servizio non ha risposto.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>Grazie! Il tuo messaggio è stato inviato.</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>Messaggio inviato</translation>
    </message>
    <message>
        <source>Replies will go to: %1</source>
        <translation>Le risposte verranno inviate a: %1</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation>Impossibile caricare %1: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
</context>
<context>
    <name>GAbstractFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Apri selettore file</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Finestra</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>Eccezione critica</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Nuovo progetto</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Crea un nuovo progetto</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>&amp;Apri progetto...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>Apri un progetto esistente</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferenze...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Esci dall&apos;applicazione</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Informazioni su %1</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostra le informazioni sull&apos;applicazione</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>Documentazione...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentazione</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>Tutorial...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>Contratti di licenza...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>Contratti di licenza</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Ringraziamenti...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Ringraziamenti</translation>
    </message>
    <message>
        <source>Send feedback ...</source>
        <translation>Invia feedback ...</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>Invia feedback, richieste di funzionalità, segnalazioni di bug</translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation>Controlla aggiornamenti ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>untitled document</source>
        <translation>documento senza titolo</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>Rilevato errore non gestito:&lt;br/&gt;%1&lt;br/&gt;Segnalalo a %2</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>Rilevata eccezione non gestita:&lt;br/&gt;%1&lt;br/&gt;Segnalala a %2</translation>
    </message>
    <message>
        <source>The document could not be found.</source>
        <translation>Documento non trovato.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <translation>Nome del bit</translation>
    </message>
    <message>
        <source>value (hex)</source>
        <translation>valore (esadecimale)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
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
        <translation>Il valore non può essere vuoto</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>Il valore deve essere un numero in virgola mobile</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation>Tutti i tipi conosciuti (%1)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Converti nel framework:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>Aggiorna le impostazioni del progetto ai valori consigliati</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>Crea un formato dati personalizzato...</translation>
    </message>
    <message>
        <source>Convert to framework</source>
        <translation>Converti nel framework</translation>
    </message>
    <message>
        <source>popular</source>
        <translation>più usati</translation>
    </message>
    <message>
        <source>generic</source>
        <translation>generici</translation>
    </message>
    <message>
        <source>all</source>
        <translation>tutti</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <translation>Ignora nel progetto</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <translation>Ignora sempre</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Ricordamelo più tardi</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Non mostrare più</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>Valore esadecimale non valido. Caratteri consentiti: 0-9 a-f.</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <translation>Il valore deve essere composto da %1 caratteri esadecimali (attualmente: %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <translation>Lunghezza minima: %1 caratteri esadecimali (attualmente: %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2</source>
        <translation>Lunghezza massima: %1 caratteri esadecimali (attualmente: %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>Il valore deve essere un numero intero</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <translation>Si è verificato un evento:</translation>
    </message>
</context>
<context>
    <name>GLogSettingsWidget</name>
    <message>
        <source>Facility</source>
        <translation>Categoria</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>&amp;Salva progetto</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>Salva il progetto su disco</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Salva il progetto con un nuovo nome</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Chiudi progetto</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>File recenti</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>Il documento è stato modificato.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Salvare le modifiche?</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>la raccolta di preset di tipo “%1” non esiste</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>La dimensione deve essere un numero intero positivo</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>Il valore deve essere un numero intero positivo</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation>Ignora nel file</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation>Ignora sempre</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No program on this computer is set up to open this:</source>
        <translation>Nessun programma di questo computer è configurato per aprire questo elemento:</translation>
    </message>
    <message>
        <source>No program on this computer is set up to open these:</source>
        <translation>Nessun programma di questo computer è configurato per aprire questi elementi:</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>la proprietà “%1” esiste già nel preset “%2”</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>la proprietà “%1” non esiste nel preset “%2”</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <translation>valori multipli</translation>
    </message>
    <message>
        <source>&apos;%1&apos; change</source>
        <translation>modifica di “%1”</translation>
    </message>
</context>
<context>
    <name>PropertyFileReadVisitor</name>
    <message>
        <source>Failed to read list &apos;%1&apos; from XML!
(%2)</source>
        <translation>Impossibile leggere l&apos;elenco “%1” dall&apos;XML!
(%2)</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos;</source>
        <translation>Numero intero non valido “%1”</translation>
    </message>
    <message>
        <source>Invalid unsigned integer &apos;%1&apos;</source>
        <translation>Numero intero senza segno non valido “%1”</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos;</source>
        <translation>Numero non valido “%1”</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos; in int list</source>
        <translation>Numero intero non valido “%1” nell&apos;elenco di interi</translation>
    </message>
    <message>
        <source>Unknown preset type &apos;%1&apos;</source>
        <translation>Tipo di preset sconosciuto “%1”</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>la raccolta di preset di tipo “%1” non esiste</translation>
    </message>
</context>
<context>
    <name>PropertyFileWriteVisitor</name>
    <message>
        <source>cannot write a reference without a preset</source>
        <translation>impossibile scrivere un riferimento senza preset</translation>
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
        <translation>preset di proprietà “%1” non trovato in “%2”</translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>impossibile aggiungere un preset di proprietà senza nome alla raccolta “%1”</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation>il preset di proprietà “%1” esiste già in “%2”</translation>
    </message>
    <message>
        <source>Add %1 %2</source>
        <translation>Aggiungi %1 %2</translation>
    </message>
    <message>
        <source>Remove %1 %2</source>
        <translation>Rimuovi %1 %2</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>una proprietà di riferimento non può essere impostata su NULL</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation>impossibile assegnare il tipo “%1” a una proprietà di riferimento di tipo “%2”</translation>
    </message>
</context>
<context>
    <name>PropertyTextWriteVisitor</name>
    <message>
        <source>cannot write the non-finite number %1 (at %2)</source>
        <translation>impossibile scrivere il numero non finito %1 (in %2)</translation>
    </message>
    <message>
        <source>cannot write a reference without a preset (at %1)</source>
        <translation>impossibile scrivere un riferimento senza preset (in %1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>editor delle proprietà: conflitto di tipi nella selezione multipla</translation>
    </message>
    <message>
        <source>cannot record an undoable change of a property that belongs to no project</source>
        <translation>impossibile registrare una modifica annullabile di una proprietà che non appartiene a nessun progetto</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>la raccolta di preset di tipo “%1” esiste già</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>impossibile aggiungere la proprietà all&apos;elenco (tag elemento previsto “%1”): tipo errato</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation>l&apos;elemento all&apos;indice %1 dell&apos;elenco (tag elemento previsto “%2”) ha un tipo errato</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>richiesta proprietà non definita “%1”</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>la proprietà richiesta “%1” ha un tipo errato</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>la proprietà “%1” esiste già nella struttura “%2”</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>previsto un oggetto</translation>
    </message>
    <message>
        <source>expected a list</source>
        <translation>previsto un elenco</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>previsto un valore</translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation>numero non valido “%1”</translation>
    </message>
    <message>
        <source>duplicate key &apos;%1&apos;</source>
        <translation>chiave duplicata “%1”</translation>
    </message>
    <message>
        <source>malformed boolean &apos;%1&apos;</source>
        <translation>valore booleano non valido “%1”</translation>
    </message>
    <message>
        <source>negative id &apos;%1&apos; in int list</source>
        <translation>ID negativo “%1” nell&apos;elenco di interi</translation>
    </message>
    <message>
        <source>unknown preset type &apos;%1&apos;</source>
        <translation>tipo di preset sconosciuto “%1”</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>la raccolta di preset di tipo “%1” non esiste</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is empty</source>
        <translation>il campo di intestazione “%1” è vuoto</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is not a number</source>
        <translation>il campo di intestazione “%1” non è un numero</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is out of range</source>
        <translation>il campo di intestazione “%1” è fuori intervallo</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; must be at least 1</source>
        <translation>il campo di intestazione “%1” deve essere almeno 1</translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation>errore nel file di progetto: %1 (in %2)</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>chiave sconosciuta &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>file troppo grande</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>Controllo aggiornamenti non riuscito</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>Impossibile leggere il feed degli aggiornamenti. (Non è XML)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>Impossibile leggere il feed degli aggiornamenti. (Non è RSS)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>Impossibile leggere il feed degli aggiornamenti. (Nessun canale trovato)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>Nessun nuovo aggiornamento disponibile</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation>Non sono disponibili nuovi aggiornamenti per %1</translation>
    </message>
</context>
<context>
    <name>UpdaterDialog</name>
    <message>
        <source>A newer version of %1 is available!</source>
        <translation>È disponibile una nuova versione di %1!</translation>
    </message>
    <message>
        <source>%1 %2 is now available - you have %3. Would you like to download it now?</source>
        <translation>%1 %2 è ora disponibile - la versione installata è %3. Vuoi scaricarla adesso?</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Nuova versione disponibile</translation>
    </message>
    <message>
        <source>A newer version of XXX is available!</source>
        <translation>È disponibile una nuova versione di XXX!</translation>
    </message>
    <message>
        <source>XXX 1.1.1 is now available - you have -. Would you like to download it now?</source>
        <translation>XXX 1.1.1 è ora disponibile - la versione installata è -. Vuoi scaricarla adesso?</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>Note di rilascio:</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Salta questa versione</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Ricordamelo più tardi</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installa aggiornamento</translation>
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
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>Zoom automatico</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>in</source>
        <translation>ingrandisci</translation>
    </message>
    <message>
        <source>out</source>
        <translation>riduci</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>adatta</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rotellina</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>continuo</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Spostamento</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Trascina</translation>
    </message>
    <message>
        <source>pan view</source>
        <translation>sposta la vista</translation>
    </message>
</context>
</TS>
