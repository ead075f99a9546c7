<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Failed to start update</source>
        <translation>Falha ao iniciar a atualização</translation>
    </message>
    <message>
        <source>Failed to start:
%1 /i %2</source>
        <translation>Falha ao iniciar:
%1 /i %2</translation>
    </message>
    <message>
        <source>No installer command is set on this system, so the update cannot be installed.</source>
        <translation>Nenhum comando de instalação está configurado neste sistema; por isso a atualização não pode ser instalada.</translation>
    </message>
    <message>
        <source>The installer command cannot be run:
%1</source>
        <translation>Não é possível executar o comando de instalação:
%1</translation>
    </message>
    <message>
        <source>The downloaded update is missing:
%1</source>
        <translation>A atualização baixada não foi encontrada:
%1</translation>
    </message>
</context>
<context>
    <name>DesktopFileAssociationHandler</name>
    <message>
        <source>Error in setting Registry values</source>
        <translation>Erro ao definir valores do Registro</translation>
    </message>
    <message>
        <source>registration database update failed for key &apos;%1&apos;.</source>
        <translation>Falha ao atualizar o banco de dados do Registro para a chave “%1”.</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory &apos;%1&apos;</source>
        <translation>Verificando a pasta “%1”</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>ICON</source>
        <translation>ÍCONE</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Baixando %1</translation>
    </message>
    <message>
        <source>The server stopped sending data.</source>
        <translation>O servidor parou de enviar dados.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Falha no download</translation>
    </message>
    <message>
        <source>The download was redirected to another server: %1</source>
        <translation>O download foi redirecionado para outro servidor: %1</translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation>O download foi redirecionado vezes demais.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>O download está incompleto: chegaram %1 de %2 bytes.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>Falha ao verificar o download</translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <translation>Tente novamente mais tarde. Se a falha persistir, entre em contato com %1.</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>Falha ao salvar a atualização</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <translation>Falha ao gravar a atualização em %1</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <translation>Relatório de falhas do %1</translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us to answer your request. It travels over an encrypted connection and is processed under our &lt;a href=&quot;%2&quot;&gt;privacy policy&lt;/a&gt;. You can withdraw this consent at any time for the future.</source>
        <translation>Ao clicar em Enviar, você concorda que os dados informados acima, incluindo o nome e a versão do aplicativo e o sistema operacional%1, sejam enviados a nós e armazenados para responder à sua solicitação. Eles trafegam por uma conexão criptografada e são processados de acordo com nossa &lt;a href=&quot;%2&quot;&gt;política de privacidade&lt;/a&gt;. Você pode revogar este consentimento a qualquer momento, com efeito para o futuro.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>Do que você gosta, o que podemos melhorar?</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>Feedback rápido</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Assunto:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>Sua pergunta:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&quot;%1&quot;&gt;knowledge base&lt;/a&gt;?</source>
        <translation>Você já consultou nossa &lt;a href=&quot;%1&quot;&gt;base de conhecimento&lt;/a&gt;?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>Pergunta ao suporte</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>Que recurso você gostaria de ver adicionado ou melhorado?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>Qual a importância disso para você?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <translation>Seria bom ter</translation>
    </message>
    <message>
        <source>Very important</source>
        <translation>Muito importante</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <translation>Indispensável</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Sugestão de recurso</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>O que você esperava que acontecesse? O que aconteceu em vez disso?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>Quais passos reproduzem este problema?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>Este é um erro crítico</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Relatório de erro</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <translation>&lt;b&gt;Desculpe, o %1 travou!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Descreva o que você fez pouco antes do travamento. (opcional)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>Você está enviando as seguintes informações:</translation>
    </message>
    <message>
        <source>Compressed Microsoft minidump file (size %1 kB)

Containing:
  - thread information
  - call stack of each thread
  - loaded libraries
Does not contain project data!
</source>
        <translation>Arquivo minidump da Microsoft compactado (tamanho %1 kB)

Contém:
  - informações das threads
  - pilha de chamadas de cada thread
  - bibliotecas carregadas
Não contém dados do projeto!
</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <translation>Seu &amp;e-mail:</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>Opcional: para avisarmos quando for corrigido</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>Obrigatório: respondemos por e-mail</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>Opcional: para podermos fazer mais perguntas</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>Digite um endereço de e-mail válido:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>Digite um endereço de e-mail válido ou deixe o campo vazio:</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>Enviando feedback</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>Enviando feedback...</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>Falha ao enviar a mensagem</translation>
    </message>
    <message>
        <source>The service sent the message on to another address, where it was not sent: %1</source>
        <translation>O serviço encaminhou a mensagem para outro endereço, onde ela não foi enviada: %1</translation>
    </message>
    <message>
        <source>The service did not answer.</source>
        <translation>O serviço não respondeu.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>Obrigado! Sua mensagem foi enviada.</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>Mensagem enviada</translation>
    </message>
    <message>
        <source>Replies will go to: %1</source>
        <translation>As respostas serão enviadas para: %1</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Falha ao gravar %1: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation>Falha ao carregar %1: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Falha ao ler %1: %2</translation>
    </message>
</context>
<context>
    <name>GAbstractFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>Abrir seletor de arquivos</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>Exceção crítica</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Novo projeto</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Criar um novo projeto</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>&amp;Abrir projeto...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>Abrir um projeto existente</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferências...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Sair do aplicativo</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Sobre o %1</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostrar informações sobre o aplicativo</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>Documentação...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>Tutoriais...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutoriais</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>Contratos de licença...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>Contratos de licença</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>Agradecimentos...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimentos</translation>
    </message>
    <message>
        <source>Send feedback ...</source>
        <translation>Enviar feedback ...</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>Enviar feedback, sugestões de recursos e relatórios de erros</translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation>Verificar atualizações ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>untitled document</source>
        <translation>documento sem título</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>Erro não tratado detectado:&lt;br/&gt;%1&lt;br/&gt;Informe a %2</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>Exceção não tratada detectada:&lt;br/&gt;%1&lt;br/&gt;Informe a %2</translation>
    </message>
    <message>
        <source>The document could not be found.</source>
        <translation>O documento não foi encontrado.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <translation>Nome do bit</translation>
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
        <translation>Nenhum</translation>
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
        <translation>O valor não pode ficar vazio</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>O valor deve ser um número de ponto flutuante</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation>Todos os tipos conhecidos (%1)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Converter para o framework:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>Atualizar as configurações do projeto para os valores recomendados</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>Criar seu próprio formato de dados...</translation>
    </message>
    <message>
        <source>Convert to framework</source>
        <translation>Converter para o framework</translation>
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
        <translation>Ignorar no projeto</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <translation>Ignorar sempre</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Lembrar mais tarde</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>Valor hexadecimal inválido. Os caracteres permitidos são 0-9 a-f.</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <translation>O valor deve ter %1 caracteres hexadecimais (atualmente: %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <translation>Comprimento mínimo: %1 caracteres hexadecimais (atualmente: %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2</source>
        <translation>Comprimento máximo: %1 caracteres hexadecimais (atualmente: %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>O valor deve ser um número inteiro</translation>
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
        <translation>Ocorreu o seguinte:</translation>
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
        <translation>&amp;Salvar projeto</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>Salvar o projeto no disco</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>Salvar o projeto com um novo nome</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Fechar projeto</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Salvar projeto</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Abrir recente</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>O documento foi modificado.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Deseja salvar as alterações?</translation>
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
        <translation>A coleção de predefinições do tipo “%1” não existe</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>O tamanho deve ser um número inteiro positivo</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>O valor deve ser um número inteiro positivo</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation>Ignorar no arquivo</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation>Ignorar sempre</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No program on this computer is set up to open this:</source>
        <translation>Nenhum programa deste computador está configurado para abrir isto:</translation>
    </message>
    <message>
        <source>No program on this computer is set up to open these:</source>
        <translation>Nenhum programa deste computador está configurado para abrir estes itens:</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>A propriedade “%1” já existe na predefinição “%2”</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>A propriedade “%1” não existe na predefinição “%2”</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <translation>vários valores</translation>
    </message>
    <message>
        <source>&apos;%1&apos; change</source>
        <translation>Alteração de “%1”</translation>
    </message>
</context>
<context>
    <name>PropertyFileReadVisitor</name>
    <message>
        <source>Failed to read list &apos;%1&apos; from XML!
(%2)</source>
        <translation>Falha ao ler a lista “%1” do XML!
(%2)</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos;</source>
        <translation>Número inteiro inválido “%1”</translation>
    </message>
    <message>
        <source>Invalid unsigned integer &apos;%1&apos;</source>
        <translation>Número inteiro sem sinal inválido “%1”</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos;</source>
        <translation>Número inválido “%1”</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos; in int list</source>
        <translation>Número inteiro inválido “%1” na lista de inteiros</translation>
    </message>
    <message>
        <source>Unknown preset type &apos;%1&apos;</source>
        <translation>Tipo de predefinição desconhecido “%1”</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>A coleção de predefinições do tipo “%1” não existe</translation>
    </message>
</context>
<context>
    <name>PropertyFileWriteVisitor</name>
    <message>
        <source>cannot write a reference without a preset</source>
        <translation>não é possível gravar uma referência sem predefinição</translation>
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
        <translation>Predefinição de propriedade “%1” não encontrada em “%2”</translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>Não é possível adicionar uma predefinição de propriedade sem nome à coleção “%1”</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation>A predefinição de propriedade “%1” já existe em “%2”</translation>
    </message>
    <message>
        <source>Add %1 %2</source>
        <translation>Adicionar %1 %2</translation>
    </message>
    <message>
        <source>Remove %1 %2</source>
        <translation>Remover %1 %2</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>a propriedade de referência não pode ser definida como NULL</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation>não é possível atribuir o tipo “%1” a uma propriedade de referência do tipo “%2”</translation>
    </message>
</context>
<context>
    <name>PropertyTextWriteVisitor</name>
    <message>
        <source>cannot write the non-finite number %1 (at %2)</source>
        <translation>não é possível gravar o número não finito %1 (em %2)</translation>
    </message>
    <message>
        <source>cannot write a reference without a preset (at %1)</source>
        <translation>não é possível gravar uma referência sem predefinição (em %1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>editor de propriedades: conflito de tipos na seleção múltipla</translation>
    </message>
    <message>
        <source>cannot record an undoable change of a property that belongs to no project</source>
        <translation>não é possível registrar uma alteração desfazível de uma propriedade que não pertence a nenhum projeto</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>A coleção de predefinições do tipo “%1” já existe</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>não é possível adicionar a propriedade à lista (tag de item esperada: “%1”): tipo incorreto</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation>o elemento no índice %1 da lista (tag de item esperada: “%2”) tem o tipo incorreto</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>propriedade indefinida “%1” solicitada</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>a propriedade solicitada “%1” tem o tipo incorreto</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>a propriedade “%1” já existe na estrutura “%2”</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>objeto esperado</translation>
    </message>
    <message>
        <source>expected a list</source>
        <translation>lista esperada</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>valor esperado</translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation>número malformado “%1”</translation>
    </message>
    <message>
        <source>duplicate key &apos;%1&apos;</source>
        <translation>chave duplicada “%1”</translation>
    </message>
    <message>
        <source>malformed boolean &apos;%1&apos;</source>
        <translation>valor booleano malformado “%1”</translation>
    </message>
    <message>
        <source>negative id &apos;%1&apos; in int list</source>
        <translation>ID negativo “%1” na lista de inteiros</translation>
    </message>
    <message>
        <source>unknown preset type &apos;%1&apos;</source>
        <translation>tipo de predefinição desconhecido “%1”</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>a coleção de predefinições do tipo “%1” não existe</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is empty</source>
        <translation>o campo de cabeçalho “%1” está vazio</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is not a number</source>
        <translation>o campo de cabeçalho “%1” não é um número</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is out of range</source>
        <translation>o campo de cabeçalho “%1” está fora do intervalo permitido</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; must be at least 1</source>
        <translation>o campo de cabeçalho “%1” deve ser no mínimo 1</translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation>erro no arquivo de projeto: %1 (em %2)</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>chave desconhecida &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>arquivo grande demais</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>Falha ao verificar atualizações</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>Não é possível ler o feed de atualizações. (Não é XML)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>Não é possível ler o feed de atualizações. (Não é RSS)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>Não é possível ler o feed de atualizações. (Nenhum canal encontrado)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>Nenhuma atualização nova disponível</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation>Não há atualizações novas disponíveis para o %1</translation>
    </message>
</context>
<context>
    <name>UpdaterDialog</name>
    <message>
        <source>A newer version of %1 is available!</source>
        <translation>Uma versão mais recente do %1 está disponível!</translation>
    </message>
    <message>
        <source>%1 %2 is now available - you have %3. Would you like to download it now?</source>
        <translation>O %1 %2 já está disponível — você tem a %3. Deseja baixá-lo agora?</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Nova versão disponível</translation>
    </message>
    <message>
        <source>A newer version of XXX is available!</source>
        <translation>Uma versão mais recente do XXX está disponível!</translation>
    </message>
    <message>
        <source>XXX 1.1.1 is now available - you have -. Would you like to download it now?</source>
        <translation>O XXX 1.1.1 já está disponível — você tem a -. Deseja baixá-lo agora?</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>Notas da versão:</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Ignorar esta versão</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Lembrar mais tarde</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Instalar atualização</translation>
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
        <translation>Reduzir</translation>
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
        <translation>reduzir</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>ajustar</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Roda do mouse</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>contínuo</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Arrastar</translation>
    </message>
    <message>
        <source>pan view</source>
        <translation>mover a visualização</translation>
    </message>
</context>
</TS>
