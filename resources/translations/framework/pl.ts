<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Failed to start update</source>
        <translation>Nie udało się uruchomić aktualizacji</translation>
    </message>
    <message>
        <source>Failed to start:
%1 /i %2</source>
        <translation>Nie udało się uruchomić:
%1 /i %2</translation>
    </message>
    <message>
        <source>No installer command is set on this system, so the update cannot be installed.</source>
        <translation>W tym systemie nie ustawiono polecenia instalatora, więc nie można zainstalować aktualizacji.</translation>
    </message>
    <message>
        <source>The installer command cannot be run:
%1</source>
        <translation>Nie można uruchomić polecenia instalatora:
%1</translation>
    </message>
    <message>
        <source>The downloaded update is missing:
%1</source>
        <translation>Brak pobranej aktualizacji:
%1</translation>
    </message>
</context>
<context>
    <name>DesktopFileAssociationHandler</name>
    <message>
        <source>Error in setting Registry values</source>
        <translation>Błąd podczas ustawiania wartości rejestru</translation>
    </message>
    <message>
        <source>registration database update failed for key &apos;%1&apos;.</source>
        <translation>aktualizacja bazy danych rejestru nie powiodła się dla klucza „%1”.</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory &apos;%1&apos;</source>
        <translation>Skanowanie katalogu „%1”</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>ICON</source>
        <translation>IKONA</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Pobieranie: %1</translation>
    </message>
    <message>
        <source>The server stopped sending data.</source>
        <translation>Serwer przestał wysyłać dane.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Pobieranie nie powiodło się</translation>
    </message>
    <message>
        <source>The download was redirected to another server: %1</source>
        <translation>Pobieranie zostało przekierowane na inny serwer: %1</translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation>Pobieranie zostało przekierowane zbyt wiele razy.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>The download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>Pobieranie jest niekompletne: odebrano %1 z %2 bajtów.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>Nie udało się zweryfikować pobranego pliku</translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <translation>Spróbuj ponownie później. Jeśli problem będzie się powtarzał, skontaktuj się z: %1.</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>Nie udało się zapisać aktualizacji</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <translation>Nie udało się zapisać aktualizacji w %1</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <translation>Zgłaszanie awarii programu %1</translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us to answer your request. It travels over an encrypted connection and is processed under our &lt;a href=&quot;%2&quot;&gt;privacy policy&lt;/a&gt;. You can withdraw this consent at any time for the future.</source>
        <translation>Klikając „Wyślij”, wyrażasz zgodę na przesłanie nam i przechowywanie przez nas wprowadzonych powyżej danych, w tym nazwy i wersji aplikacji oraz systemu operacyjnego%1, w celu udzielenia odpowiedzi na Twoje zgłoszenie. Dane są przesyłane szyfrowanym połączeniem i przetwarzane zgodnie z naszą &lt;a href=&quot;%2&quot;&gt;polityką prywatności&lt;/a&gt;. Zgodę możesz w każdej chwili wycofać ze skutkiem na przyszłość.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>Co Ci się podoba, a co możemy poprawić?</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>Szybka opinia</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Temat:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>Twoje pytanie:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&quot;%1&quot;&gt;knowledge base&lt;/a&gt;?</source>
        <translation>Czy sprawdzono już naszą &lt;a href=&quot;%1&quot;&gt;bazę wiedzy&lt;/a&gt;?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>Pytanie do pomocy technicznej</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>Jaką funkcję chcesz dodać lub ulepszyć?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>Jak ważne jest to dla Ciebie?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <translation>Byłoby miło</translation>
    </message>
    <message>
        <source>Very important</source>
        <translation>Bardzo ważne</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <translation>Warunek konieczny</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Propozycja funkcji</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>Czego oczekiwano? Co stało się zamiast tego?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>Jakie kroki prowadzą do wystąpienia tego problemu?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>To jest błąd krytyczny</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Zgłoszenie błędu</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <translation>&lt;b&gt;Przepraszamy, program %1 uległ awarii!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Opisz czynności wykonane tuż przed awarią. (opcjonalnie)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>Wysyłane są następujące informacje:</translation>
    </message>
    <message>
        <source>Compressed Microsoft minidump file (size %1 kB)

Containing:
  - thread information
  - call stack of each thread
  - loaded libraries
Does not contain project data!
</source>
        <translation>Skompresowany plik minidump firmy Microsoft (rozmiar %1 kB)

Zawiera:
  - informacje o wątkach
  - stos wywołań każdego wątku
  - załadowane biblioteki
Nie zawiera danych projektu!
</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <translation>Twój adres &amp;e-mail:</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>Opcjonalnie: abyśmy mogli poinformować o naprawieniu błędu</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>Wymagane: odpowiadamy e-mailem</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>Opcjonalnie: abyśmy mogli zadać dodatkowe pytania</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcjonalnie</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>Wprowadź prawidłowy adres e-mail:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>Wprowadź prawidłowy adres e-mail lub pozostaw pole puste:</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Wysyłanie opinii</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>Wysyłanie opinii...</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>Wysłanie wiadomości nie powiodło się</translation>
    </message>
    <message>
        <source>The service sent the message on to another address, where it was not sent: %1</source>
        <translation>Usługa przekazała wiadomość na inny adres i wiadomość nie została wysłana: %1</translation>
    </message>
    <message>
        <source>The service did not answer.</source>
        <translation>Usługa nie odpowiedziała.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>Dziękujemy! Wiadomość została wysłana.</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>Wiadomość wysłana</translation>
    </message>
    <message>
        <source>Replies will go to: %1</source>
        <translation>Odpowiedzi zostaną wysłane na adres: %1</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation>Nie udało się wczytać %1: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Nie udało się odczytać %1: %2</translation>
    </message>
</context>
<context>
    <name>GAbstractFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Otwórz okno wyboru pliku</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>Krytyczny wyjątek</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Nowy projekt</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Utwórz nowy projekt</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>&amp;Otwórz projekt...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>Otwórz istniejący projekt</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencje...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Zakończ działanie aplikacji</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;O programie %1</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Pokaż okno z informacjami o aplikacji</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>Dokumentacja...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentacja</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>Samouczki...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Samouczki</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>Umowy licencyjne...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>Umowy licencyjne</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Podziękowania...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Podziękowania</translation>
    </message>
    <message>
        <source>Send feedback ...</source>
        <translation>Wyślij opinię ...</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinia</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>Wyślij opinię, propozycję funkcji lub zgłoszenie błędu</translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation>Sprawdź aktualizacje ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>untitled document</source>
        <translation>dokument bez nazwy</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>Przechwycono nieobsłużony błąd:&lt;br/&gt;%1&lt;br/&gt;Zgłoś go: %2</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>Przechwycono nieobsłużony wyjątek:&lt;br/&gt;%1&lt;br/&gt;Zgłoś go: %2</translation>
    </message>
    <message>
        <source>The document could not be found.</source>
        <translation>Nie znaleziono dokumentu.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <translation>Nazwa bitu</translation>
    </message>
    <message>
        <source>value (hex)</source>
        <translation>wartość (hex)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Żaden</translation>
    </message>
    <message>
        <source>Inv.</source>
        <translation>Odwr.</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>Wartość nie może być pusta</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>Wartość musi być liczbą zmiennoprzecinkową</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation>Wszystkie znane typy (%1)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Konwertuj do frameworku:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>Zaktualizuj ustawienia projektu do zalecanych wartości</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>Utwórz własny format danych...</translation>
    </message>
    <message>
        <source>Convert to framework</source>
        <translation>Konwertuj do frameworku</translation>
    </message>
    <message>
        <source>popular</source>
        <translation>popularne</translation>
    </message>
    <message>
        <source>generic</source>
        <translation>ogólne</translation>
    </message>
    <message>
        <source>all</source>
        <translation>wszystkie</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <translation>Ignoruj w projekcie</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <translation>Zawsze ignoruj</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Przypomnij później</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>Nieprawidłowa wartość szesnastkowa. Dozwolone znaki to 0-9 a-f.</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <translation>Wymagana liczba znaków szesnastkowych: %1 (obecnie: %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <translation>Minimalna liczba znaków szesnastkowych: %1 (obecnie: %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2</source>
        <translation>Maksymalna liczba znaków szesnastkowych: %1 (obecnie: %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>Wartość musi być liczbą całkowitą</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <translation>Wystąpił problem:</translation>
    </message>
</context>
<context>
    <name>GLogSettingsWidget</name>
    <message>
        <source>Facility</source>
        <translation>Kategoria</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>&amp;Zapisz projekt</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>Zapisz projekt na dysku</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Zapisz projekt pod nową nazwą</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Zamknij projekt</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Otwórz ostatnie</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>Dokument został zmodyfikowany.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Czy chcesz zapisać zmiany?</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>kolekcja ustawień wstępnych typu „%1” nie istnieje</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>Rozmiar musi być dodatnią liczbą całkowitą</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>Wartość musi być dodatnią liczbą całkowitą</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation>Ignoruj w pliku</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation>Zawsze ignoruj</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No program on this computer is set up to open this:</source>
        <translation>Na tym komputerze nie skonfigurowano programu, który otwiera ten element:</translation>
    </message>
    <message>
        <source>No program on this computer is set up to open these:</source>
        <translation>Na tym komputerze nie skonfigurowano programu, który otwiera te elementy:</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>właściwość „%1” już istnieje w ustawieniu wstępnym „%2”</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>właściwość „%1” nie istnieje w ustawieniu wstępnym „%2”</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <translation>wiele wartości</translation>
    </message>
    <message>
        <source>&apos;%1&apos; change</source>
        <translation>zmiana „%1”</translation>
    </message>
</context>
<context>
    <name>PropertyFileReadVisitor</name>
    <message>
        <source>Failed to read list &apos;%1&apos; from XML!
(%2)</source>
        <translation>Nie udało się odczytać listy „%1” z XML!
(%2)</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos;</source>
        <translation>Nieprawidłowa liczba całkowita „%1”</translation>
    </message>
    <message>
        <source>Invalid unsigned integer &apos;%1&apos;</source>
        <translation>Nieprawidłowa liczba całkowita bez znaku „%1”</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos;</source>
        <translation>Nieprawidłowa liczba „%1”</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos; in int list</source>
        <translation>Nieprawidłowa liczba całkowita „%1” na liście liczb całkowitych</translation>
    </message>
    <message>
        <source>Unknown preset type &apos;%1&apos;</source>
        <translation>Nieznany typ ustawienia wstępnego „%1”</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>kolekcja ustawień wstępnych typu „%1” nie istnieje</translation>
    </message>
</context>
<context>
    <name>PropertyFileWriteVisitor</name>
    <message>
        <source>cannot write a reference without a preset</source>
        <translation>nie można zapisać odwołania bez ustawienia wstępnego</translation>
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
        <translation>nie znaleziono ustawienia wstępnego właściwości „%1” w „%2”</translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>nie można dodać nienazwanego ustawienia wstępnego właściwości do kolekcji „%1”</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation>ustawienie wstępne właściwości „%1” już istnieje w „%2”</translation>
    </message>
    <message>
        <source>Add %1 %2</source>
        <translation>Dodaj %1 %2</translation>
    </message>
    <message>
        <source>Remove %1 %2</source>
        <translation>Usuń %1 %2</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>właściwość odwołania nie może mieć wartości NULL</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation>nie można przypisać typu „%1” do właściwości odwołania typu „%2”</translation>
    </message>
</context>
<context>
    <name>PropertyTextWriteVisitor</name>
    <message>
        <source>cannot write the non-finite number %1 (at %2)</source>
        <translation>nie można zapisać nieskończonej lub nieokreślonej liczby %1 (w %2)</translation>
    </message>
    <message>
        <source>cannot write a reference without a preset (at %1)</source>
        <translation>nie można zapisać odwołania bez ustawienia wstępnego (w %1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>edytor właściwości: konflikt typów w zaznaczeniu wielokrotnym</translation>
    </message>
    <message>
        <source>cannot record an undoable change of a property that belongs to no project</source>
        <translation>nie można zarejestrować zmiany możliwej do cofnięcia dla właściwości, która nie należy do żadnego projektu</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>kolekcja ustawień wstępnych typu „%1” już istnieje</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>nie można dodać właściwości do listy (oczekiwany znacznik elementu „%1”): nieprawidłowy typ</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation>element o indeksie %1 na liście (oczekiwany znacznik elementu „%2”) ma nieprawidłowy typ</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>zażądano niezdefiniowanej właściwości „%1”</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>żądana właściwość „%1” ma nieprawidłowy typ</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>właściwość „%1” już istnieje w strukturze „%2”</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>oczekiwano obiektu</translation>
    </message>
    <message>
        <source>expected a list</source>
        <translation>oczekiwano listy</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>oczekiwano wartości</translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation>nieprawidłowo sformatowana liczba „%1”</translation>
    </message>
    <message>
        <source>duplicate key &apos;%1&apos;</source>
        <translation>zduplikowany klucz „%1”</translation>
    </message>
    <message>
        <source>malformed boolean &apos;%1&apos;</source>
        <translation>nieprawidłowo sformatowana wartość logiczna „%1”</translation>
    </message>
    <message>
        <source>negative id &apos;%1&apos; in int list</source>
        <translation>ujemny identyfikator „%1” na liście liczb całkowitych</translation>
    </message>
    <message>
        <source>unknown preset type &apos;%1&apos;</source>
        <translation>nieznany typ ustawienia wstępnego „%1”</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>kolekcja ustawień wstępnych typu „%1” nie istnieje</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is empty</source>
        <translation>pole nagłówka „%1” jest puste</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is not a number</source>
        <translation>pole nagłówka „%1” nie jest liczbą</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is out of range</source>
        <translation>pole nagłówka „%1” jest poza zakresem</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; must be at least 1</source>
        <translation>pole nagłówka „%1” musi mieć wartość co najmniej 1</translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation>błąd pliku projektu: %1 (w %2)</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>nieznany klucz „%1”</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>plik jest za duży</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>Sprawdzanie aktualizacji nie powiodło się</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>Nie można odczytać kanału aktualizacji. (Brak XML)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>Nie można odczytać kanału aktualizacji. (To nie jest RSS)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>Nie można odczytać kanału aktualizacji. (Nie znaleziono elementu channel)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>Brak nowych aktualizacji</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation>Brak nowych aktualizacji dla programu %1</translation>
    </message>
</context>
<context>
    <name>UpdaterDialog</name>
    <message>
        <source>A newer version of %1 is available!</source>
        <translation>Dostępna jest nowsza wersja programu %1!</translation>
    </message>
    <message>
        <source>%1 %2 is now available - you have %3. Would you like to download it now?</source>
        <translation>Dostępna jest wersja %1 %2 – masz wersję %3. Czy chcesz ją teraz pobrać?</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Dostępna jest nowa wersja</translation>
    </message>
    <message>
        <source>A newer version of XXX is available!</source>
        <translation>Dostępna jest nowsza wersja programu XXX!</translation>
    </message>
    <message>
        <source>XXX 1.1.1 is now available - you have -. Would you like to download it now?</source>
        <translation>Dostępna jest wersja XXX 1.1.1 – masz wersję -. Czy chcesz ją teraz pobrać?</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>Informacje o wydaniu:</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Pomiń tę wersję</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Przypomnij później</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Zainstaluj aktualizację</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>Powiększenie:</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation>Powiększenie 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>Autopowiększenie</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>in</source>
        <translation>powiększ</translation>
    </message>
    <message>
        <source>out</source>
        <translation>pomniejsz</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>dopasuj</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Kółko myszy</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>płynnie</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Przesuwanie</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Przeciągnij</translation>
    </message>
    <message>
        <source>pan view</source>
        <translation>przesuń widok</translation>
    </message>
</context>
</TS>
