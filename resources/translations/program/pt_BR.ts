<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BackgroundImportHelpProvider</name>
    <message>
        <source>We&apos;re importing your designs — feel free to start browsing right away! Things may feel a little slow until everything is ready, and the size filters switch on once all files are imported. You can even close the app in the meantime; importing simply picks up again the next time you open it.</source>
        <translation>Estamos importando suas matrizes — você já pode começar a navegar! Até que tudo esteja pronto, o programa pode ficar um pouco lento, e os filtros de tamanho são ativados quando todos os arquivos tiverem sido importados. Você pode até fechar o aplicativo enquanto isso; a importação continua na próxima vez que você abri-lo.</translation>
    </message>
</context>
<context>
    <name>CatalogExportController</name>
    <message>
        <source>Embroidery pattern catalog</source>
        <translation>Catálogo de matrizes de bordado</translation>
    </message>
    <message>
        <source>The catalog could not be saved.</source>
        <translation>Não foi possível salvar o catálogo.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The catalog could not be printed.</source>
        <translation>Não foi possível imprimir o catálogo.</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>Arquivos PDF</translation>
    </message>
    <message>
        <source>Save Catalog as PDF</source>
        <translation>Salvar catálogo como PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) could not be read and were left out of the catalog.</source>
        <translation>
            <numerusform>Não foi possível ler %n matriz, que ficou fora do catálogo.</numerusform>
            <numerusform>Não foi possível ler %n matrizes, que ficaram fora do catálogo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) have nothing to draw and were left out of the catalog.</source>
        <translation>
            <numerusform>%n matriz não tem nada para desenhar e ficou fora do catálogo.</numerusform>
            <numerusform>%n matrizes não têm nada para desenhar e ficaram fora do catálogo.</numerusform>
        </translation>
    </message>
    <message>
        <source>No catalog was made: none of the chosen designs can be drawn.</source>
        <translation>Nenhum catálogo foi criado: nenhuma das matrizes escolhidas pode ser desenhada.</translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) could not be read.</source>
        <translation>
            <numerusform>Não foi possível ler %n matriz.</numerusform>
            <numerusform>Não foi possível ler %n matrizes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) have nothing to draw.</source>
        <translation>
            <numerusform>%n matriz não tem nada para desenhar.</numerusform>
            <numerusform>%n matrizes não têm nada para desenhar.</numerusform>
        </translation>
    </message>
    <message>
        <source>It was not read: preview generation is paused.</source>
        <translation>Não foi lido: a geração de pré-visualizações está pausada.</translation>
    </message>
    <message>
        <source>The file changed while it was read.</source>
        <translation>O arquivo mudou enquanto era lido.</translation>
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
        <translation>Matrizes</translation>
    </message>
    <message>
        <source>All designs (%1)</source>
        <translation>Todas as matrizes (%1)</translation>
    </message>
    <message>
        <source>Currently visible designs (%1)</source>
        <translation>Matrizes visíveis no momento (%1)</translation>
    </message>
    <message>
        <source>Selected designs (%1)</source>
        <translation>Matrizes selecionadas (%1)</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Tamanho do papel</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salvar PDF</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>Carta (EUA)</translation>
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
        <translation>Cores</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>Nome da cor</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Cartela</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indefinido</translation>
    </message>
</context>
<context>
    <name>DesignActionsMenu</name>
    <message numerus="yes">
        <source>%n designs selected</source>
        <translation>
            <numerusform>%n matriz selecionada</numerusform>
            <numerusform>%n matrizes selecionadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n folders)</source>
        <translation>
            <numerusform>%1 (%n pasta)</numerusform>
            <numerusform>%1 (%n pastas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Abrir no aplicativo padrão</translation>
    </message>
    <message>
        <source>Go to Folder</source>
        <translation>Ir para a pasta</translation>
    </message>
    <message>
        <source>“%1” is no longer there.</source>
        <translation>“%1” não existe mais.</translation>
    </message>
    <message>
        <source>It has been moved or deleted since the last scan, or its drive is not connected.</source>
        <translation>O item foi movido ou excluído desde a última verificação, ou a unidade dele não está conectada.</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
</context>
<context>
    <name>DesignFailure</name>
    <message>
        <source>The design could not be read: %1</source>
        <translation>Não foi possível ler a matriz: %1</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Não foi possível abrir o arquivo.</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Não foi possível abrir o arquivo: %1</translation>
    </message>
    <message>
        <source>The design could not be read.</source>
        <translation>Não foi possível ler a matriz.</translation>
    </message>
    <message>
        <source>The design stopped the preview maker before and is not read again.</source>
        <translation>Esta matriz já interrompeu a criação de pré-visualizações e não é lido novamente.</translation>
    </message>
    <message>
        <source>The design has nothing to draw.</source>
        <translation>A matriz não tem nada para desenhar.</translation>
    </message>
</context>
<context>
    <name>DesignMimeTypes</name>
    <message>
        <source>%1 embroidery design</source>
        <translation>Matriz de bordado %1</translation>
    </message>
</context>
<context>
    <name>DirectoriesBox</name>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>No folders yet</source>
        <translation>Nenhuma pasta ainda</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Adicionar pasta</translation>
    </message>
</context>
<context>
    <name>DirectoryModel</name>
    <message>
        <source>Directories</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>%1 [missing]</source>
        <translation>%1 [ausente]</translation>
    </message>
</context>
<context>
    <name>DropController</name>
    <message>
        <source>Several folders are named &apos;%1&apos;</source>
        <translation>Há várias pastas chamadas “%1”</translation>
    </message>
    <message>
        <source>To use it as the new location of the missing folder, select the missing folder in Folders and click &apos;Select New Location...&apos;</source>
        <translation>Para usá-la como novo local da pasta ausente, selecione a pasta ausente em Pastas e clique em “Selecionar novo local...”</translation>
    </message>
    <message>
        <source>It contains %1+ designs.</source>
        <translation>Ela contém %1+ matrizes.</translation>
    </message>
    <message numerus="yes">
        <source>It contains %n designs.</source>
        <translation>
            <numerusform>Ela contém %n matriz.</numerusform>
            <numerusform>Ela contém %n matrizes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add folder &apos;%1&apos; to your library?</source>
        <translation>Adicionar a pasta “%1” à sua biblioteca?</translation>
    </message>
    <message>
        <source>Nothing to add</source>
        <translation>Nada para adicionar</translation>
    </message>
    <message>
        <source>hemloomZidididaz keeps your embroidery designs in order: drop design files or the folder containing them.

Supported formats: %1</source>
        <translation>O hemloomZidididaz mantém suas matrizes de bordado organizadas: solte aqui arquivos de bordado ou a pasta que os contém.

Formatos compatíveis: %1</translation>
    </message>
</context>
<context>
    <name>DropOfferDialog</name>
    <message>
        <source>Add folders</source>
        <translation>Adicionar pastas</translation>
    </message>
    <message>
        <source>Add the folders containing the dropped designs to your library?</source>
        <translation>Adicionar à sua biblioteca as pastas que contêm as matrizes soltas?</translation>
    </message>
    <message>
        <source>%1 (%2+ designs)</source>
        <translation>%1 (%2+ matrizes)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n designs)</source>
        <translation>
            <numerusform>%1 (%n matriz)</numerusform>
            <numerusform>%1 (%n matrizes)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Not copied: the selected design %1 has the same file name.</source>
        <translation>Não copiado: a matriz selecionada %1 tem o mesmo nome de arquivo.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be copied.</source>
        <translation>
            <numerusform>%n arquivo será copiado.</numerusform>
            <numerusform>%n arquivos serão copiados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy embroidery files to USB</source>
        <translation>Copiar arquivos de bordado para USB</translation>
    </message>
    <message>
        <source>Select target:</source>
        <translation>Selecione o destino:</translation>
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
        <translation>Nenhuma unidade USB removível encontrada</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no longer on your drive.</source>
        <translation>
            <numerusform>%n arquivo não está mais na sua unidade.</numerusform>
            <numerusform>%n arquivos não estão mais na sua unidade.</numerusform>
        </translation>
    </message>
    <message>
        <source>They may have been moved, renamed, deleted, or are on a drive that is not connected. Use Rescan to update your library.</source>
        <translation>Eles podem ter sido movidos, renomeados ou excluídos, ou estão em uma unidade que não está conectada. Use “Verificar novamente” para atualizar sua biblioteca.</translation>
    </message>
    <message numerus="yes">
        <source>Copy the remaining %n file(s)?</source>
        <translation>
            <numerusform>Copiar o %n arquivo restante?</numerusform>
            <numerusform>Copiar os %n arquivos restantes?</numerusform>
        </translation>
    </message>
    <message>
        <source>The USB drive is full.</source>
        <translation>A unidade USB está cheia.</translation>
    </message>
    <message>
        <source>%1 needed, %2 available.</source>
        <translation>Necessário: %1; disponível: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied.</source>
        <translation>
            <numerusform>%n arquivo não foi copiado.</numerusform>
            <numerusform>%n arquivos não foram copiados.</numerusform>
        </translation>
    </message>
    <message>
        <source>The USB drive is no longer available.</source>
        <translation>A unidade USB não está mais disponível.</translation>
    </message>
    <message>
        <source>Re-connect the drive and try again.</source>
        <translation>Reconecte a unidade e tente novamente.</translation>
    </message>
    <message>
        <source>The USB drive is write-protected.</source>
        <translation>A unidade USB está protegida contra gravação.</translation>
    </message>
    <message>
        <source>Check the write-protection switch on the drive.</source>
        <translation>Verifique a chave de proteção contra gravação da unidade.</translation>
    </message>
    <message>
        <source>Not enough free space on the USB drive.</source>
        <translation>Não há espaço livre suficiente na unidade USB.</translation>
    </message>
    <message>
        <source>Failed to copy file to the USB drive.</source>
        <translation>Falha ao copiar o arquivo para a unidade USB.</translation>
    </message>
    <message>
        <source>Security software may be blocking access to the drive.</source>
        <translation>Um software de segurança pode estar bloqueando o acesso à unidade.</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s) to the USB drive.</source>
        <translation>
            <numerusform>Falha ao copiar %n arquivo para a unidade USB.</numerusform>
            <numerusform>Falha ao copiar %n arquivos para a unidade USB.</numerusform>
        </translation>
    </message>
    <message>
        <source>Technical detail: %1</source>
        <translation>Detalhe técnico: %1</translation>
    </message>
    <message>
        <source>Copying file %1...</source>
        <translation>Copiando o arquivo %1...</translation>
    </message>
    <message>
        <source>A complete copy was saved as %1 but could not be renamed.</source>
        <translation>Uma cópia completa foi salva como %1, mas não pôde ser renomeada.</translation>
    </message>
    <message>
        <source>The file is no longer on your drive.</source>
        <translation>O arquivo não está mais na sua unidade.</translation>
    </message>
    <message>
        <source>Copying was cancelled.</source>
        <translation>A cópia foi cancelada.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were copied successfully.</source>
        <translation>
            <numerusform>%n arquivo foi copiado com sucesso.</numerusform>
            <numerusform>%n arquivos foram copiados com sucesso.</numerusform>
        </translation>
    </message>
    <message>
        <source>Use Rescan to update your library.</source>
        <translation>Use “Verificar novamente” para atualizar sua biblioteca.</translation>
    </message>
    <message numerus="yes">
        <source>%n further file(s) were not copied.</source>
        <translation>
            <numerusform>Mais %n arquivo não foi copiado.</numerusform>
            <numerusform>Mais %n arquivos não foram copiados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be copied.</source>
        <translation>
            <numerusform>Não foi possível copiar %n arquivo.</numerusform>
            <numerusform>Não foi possível copiar %n arquivos.</numerusform>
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
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Available once importing finishes</source>
        <translation>Disponível quando a importação terminar</translation>
    </message>
</context>
<context>
    <name>FolderActionsMenu</name>
    <message>
        <source>Open in File Manager</source>
        <translation>Abrir no gerenciador de arquivos</translation>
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
        <translation>Meus arquivos de bordado</translation>
    </message>
    <message>
        <source>Flowers</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Flores</translation>
    </message>
    <message>
        <source>Animals</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>Animais</translation>
    </message>
    <message>
        <source>Select this folder</source>
        <comment>callout in the first-start illustration</comment>
        <translation>Selecione esta pasta</translation>
    </message>
</context>
<context>
    <name>HemloomApplication</name>
    <message>
        <source>Data folder</source>
        <translation>Pasta de dados</translation>
    </message>
    <message>
        <source>Your data folder could not be moved to the program&apos;s new name.
The program keeps using %1.</source>
        <translation>Não foi possível adaptar sua pasta de dados ao novo nome do programa.
O programa continua usando %1.</translation>
    </message>
    <message>
        <source>Reveal Diagnostic Log</source>
        <translation>Mostrar log de diagnóstico</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>Exceção não tratada detectada:&lt;br/&gt;%1&lt;br/&gt;Informe a %2</translation>
    </message>
    <message>
        <source>Preview generation stays paused for this session.
Verification will be offered again on the next launch.</source>
        <translation>A geração de pré-visualizações permanece pausada nesta sessão.
A verificação será oferecida novamente na próxima inicialização.</translation>
    </message>
    <message>
        <source>Preview generation paused</source>
        <translation>Geração de pré-visualizações pausada</translation>
    </message>
    <message>
        <source>Preview generation keeps crashing and has been paused.
Please contact %1.</source>
        <translation>A geração de pré-visualizações continua travando e foi pausada.
Entre em contato com %1.</translation>
    </message>
    <message>
        <source>Your settings cannot be read or kept this time.</source>
        <translation>Desta vez suas configurações não podem ser lidas nem mantidas.</translation>
    </message>
    <message>
        <source>The settings file is not a regular file:
%1

The program leaves it as it is and runs with the default settings and the default data folder; changes to the settings are lost when it ends. Move that file away to have your settings read and kept again.</source>
        <translation>O arquivo de configurações não é um arquivo comum:
%1

O programa o deixa como está e funciona com as configurações padrão e a pasta de dados padrão; as alterações nas configurações são perdidas ao fechá-lo. Mova esse arquivo para outro lugar para que suas configurações voltem a ser lidas e mantidas.</translation>
    </message>
    <message>
        <source>A lock file of the settings is not a regular file that you can write:
%1

The program leaves it as it is and runs with the default settings and the default data folder; changes to the settings are lost when it ends. Move that file away to have your settings read and kept again.</source>
        <translation>Um arquivo de bloqueio das configurações não é um arquivo comum em que você possa gravar:
%1

O programa o deixa como está e funciona com as configurações padrão e a pasta de dados padrão; as alterações nas configurações são perdidas ao fechá-lo. Mova esse arquivo para outro lugar para que suas configurações voltem a ser lidas e mantidas.</translation>
    </message>
    <message>
        <source>A lock file of the settings was left in a folder that you cannot write, so it cannot be cleared:
%1

The program leaves it as it is and runs with the default settings and the default data folder; changes to the settings are lost when it ends. Make that folder writable to have your settings read and kept again.</source>
        <translation>Um arquivo de bloqueio das configurações ficou em uma pasta em que você não pode gravar e por isso não pode ser removido:
%1

O programa o deixa como está e funciona com as configurações padrão e a pasta de dados padrão; as alterações nas configurações são perdidas ao fechá-lo. Permita a gravação nessa pasta para que suas configurações voltem a ser lidas e mantidas.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>hemloomZidididaz Backup files</source>
        <translation>Arquivos de backup do hemloomZidididaz</translation>
    </message>
    <message>
        <source>&amp;Add folder...</source>
        <translation>&amp;Adicionar pasta...</translation>
    </message>
    <message>
        <source>&amp;Remove folder</source>
        <translation>&amp;Remover pasta</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>&amp;Zoom in</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>&amp;Zoom out</source>
        <translation>Re&amp;duzir</translation>
    </message>
    <message>
        <source>Copy to USB</source>
        <translation>Copiar para USB</translation>
    </message>
    <message>
        <source>Re&amp;scan</source>
        <translation>&amp;Verificar novamente</translation>
    </message>
    <message>
        <source>Re&amp;load all files</source>
        <translation>Recarregar &amp;todos os arquivos</translation>
    </message>
    <message>
        <source>Create &amp;Backup...</source>
        <translation>&amp;Criar backup...</translation>
    </message>
    <message>
        <source>Restore Bac&amp;kup...</source>
        <translation>Restaurar &amp;backup...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Salvar PDF...</translation>
    </message>
    <message>
        <source>Print catalog...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Carregando ...</translation>
    </message>
    <message>
        <source>Failed to load configuration:</source>
        <translation>Falha ao carregar a configuração:</translation>
    </message>
    <message>
        <source>To start fresh, delete this file and restart the application.
This will remove your folder list, tags, and favorites.</source>
        <translation>Para começar do zero, exclua este arquivo e reinicie o aplicativo.
Isso removerá sua lista de pastas, etiquetas e favoritos.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Select the folder with your embroidery files</source>
        <translation>Selecione a pasta com seus arquivos de bordado</translation>
    </message>
    <message>
        <source>Subfolders cannot be removed</source>
        <translation>Não é possível remover subpastas</translation>
    </message>
    <message>
        <source>Select the top-level folder to remove it.</source>
        <translation>Selecione a pasta de nível superior para removê-la.</translation>
    </message>
    <message>
        <source>Remove selected folder from list?</source>
        <translation>Remover a pasta selecionada da lista?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no longer accessible.</source>
        <translation>
            <numerusform>%n arquivo não está mais acessível.</numerusform>
            <numerusform>%n arquivos não estão mais acessíveis.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select New Location</source>
        <translation>Selecionar novo local</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in your library</source>
        <translation>“%1” já está na sua biblioteca</translation>
    </message>
    <message numerus="yes">
        <source>%n new design(s) will be added.</source>
        <translation>
            <numerusform>%n nova matriz será adicionada.</numerusform>
            <numerusform>%n novas matrizes serão adicionadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing design(s) will be removed.</source>
        <translation>
            <numerusform>%n matriz ausente será removida.</numerusform>
            <numerusform>%n matrizes ausentes serão removidas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Use &apos;%1&apos; as the new location of &apos;%2&apos;?</source>
        <translation>Usar “%1” como novo local de “%2”?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Add as New Folder</source>
        <translation>Adicionar como nova pasta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>Criar backup</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Falha no backup</translation>
    </message>
    <message>
        <source>Could not create backup file.</source>
        <translation>Não foi possível criar o arquivo de backup.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar backup</translation>
    </message>
    <message>
        <source>Restore backup?</source>
        <translation>Restaurar backup?</translation>
    </message>
    <message>
        <source>This will replace your current configuration with the backup.</source>
        <translation>Sua configuração atual será substituída pela do backup.</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>Falha na restauração</translation>
    </message>
    <message>
        <source>No embroidery files selected!</source>
        <translation>Nenhum arquivo de bordado selecionado!</translation>
    </message>
    <message>
        <source>Please select the files you want to copy to your USB drive.</source>
        <translation>Selecione os arquivos que deseja copiar para sua unidade USB.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library</source>
        <translation>Não foi possível salvar sua biblioteca</translation>
    </message>
    <message>
        <source>Your library could not be saved.</source>
        <translation>Não foi possível salvar sua biblioteca.</translation>
    </message>
    <message>
        <source>Your disk may be full. Free up some space and try again, or save a backup of your library to another location.</source>
        <translation>Seu disco pode estar cheio. Libere espaço e tente novamente, ou salve um backup da sua biblioteca em outro local.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Save a Backup…</source>
        <translation>Salvar um backup…</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Sair sem salvar</translation>
    </message>
    <message>
        <source>Save Library Backup</source>
        <translation>Salvar backup da biblioteca</translation>
    </message>
    <message>
        <source>Could not write the backup to that location.</source>
        <translation>Não foi possível gravar o backup nesse local.</translation>
    </message>
    <message>
        <source>Your library file was changed by another program.</source>
        <translation>O arquivo da sua biblioteca foi alterado por outro programa.</translation>
    </message>
    <message>
        <source>Your unsaved changes are kept and will be saved over that file.</source>
        <translation>Suas alterações não salvas são mantidas e serão salvas sobre esse arquivo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library — will retry on the next change.</source>
        <translation>Não foi possível salvar sua biblioteca — nova tentativa na próxima alteração.</translation>
    </message>
    <message numerus="yes">
        <source>%1

Remove them from your hemloomZidididaz library? This will also remove tags, notes, and favorites for these files.</source>
        <translation>
            <numerusform>%1

Removê-lo da sua biblioteca do hemloomZidididaz? Isso também removerá as etiquetas, notas e favoritos desse arquivo.</numerusform>
            <numerusform>%1

Removê-los da sua biblioteca do hemloomZidididaz? Isso também removerá as etiquetas, notas e favoritos desses arquivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1

%n design(s) in this folder have tags, notes, or favorites, which will be lost, even if you add the folder again.</source>
        <translation>
            <numerusform>%1

%n matriz desta pasta tem etiquetas, notas ou favoritos, que serão perdidos mesmo que você adicione a pasta novamente.</numerusform>
            <numerusform>%1

%n matrizes desta pasta têm etiquetas, notas ou favoritos, que serão perdidos mesmo que você adicione a pasta novamente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) found in the new location will keep their tags, notes, and favorites.</source>
        <translation>
            <numerusform>%n matriz encontrada no novo local manterá suas etiquetas, notas e favoritos.</numerusform>
            <numerusform>%n matrizes encontradas no novo local manterão suas etiquetas, notas e favoritos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them have tags, notes, or favorites, which will be lost.</source>
        <translation>
            <numerusform>%n delas tem etiquetas, notas ou favoritos, que serão perdidos.</numerusform>
            <numerusform>%n delas têm etiquetas, notas ou favoritos, que serão perdidos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewsArea</name>
    <message>
        <source>Learn more</source>
        <translation>Saiba mais</translation>
    </message>
</context>
<context>
    <name>OnboardingMonitorWindow</name>
    <message>
        <source>Onboarding Monitor</source>
        <translation>Monitor de primeiros passos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Onboarding tracking is disabled this session.

Reason: %1</source>
        <translation>O rastreamento dos primeiros passos está desativado nesta sessão.

Motivo: %1</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Idioma alterado</translation>
    </message>
    <message>
        <source>Please restart the application to apply the new language.</source>
        <translation>Reinicie o aplicativo para aplicar o novo idioma.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>use imperial units (inch)</source>
        <translation>usar unidades imperiais (polegadas)</translation>
    </message>
    <message>
        <source>Tags, notes and design previews are stored in this directory:</source>
        <translation>Etiquetas, notas e pré-visualizações das matrizes são armazenadas nesta pasta:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>&lt;b&gt;hemloomZidididaz updates&lt;/b&gt;</source>
        <translation>&lt;b&gt;Atualizações do hemloomZidididaz&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Include beta updates (always enabled for beta versions)</source>
        <translation>Incluir atualizações beta (sempre ativado em versões beta)</translation>
    </message>
    <message>
        <source>Enable data collection</source>
        <translation>Ativar a coleta de dados</translation>
    </message>
    <message>
        <source>Updates &amp;&amp; Privacy</source>
        <translation>Atualizações &amp;&amp; privacidade</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your random user id: %1</source>
        <translation>Seu identificador de usuário aleatório: %1</translation>
    </message>
</context>
<context>
    <name>PreviewBrowser</name>
    <message>
        <source>Add the folder that contains your embroidery files</source>
        <translation>Adicione a pasta que contém seus arquivos de bordado</translation>
    </message>
    <message>
        <source>hemloomZidididaz finds all designs in that folder and in all its subfolders.</source>
        <translation>O hemloomZidididaz encontra todas as matrizes dessa pasta e de todas as suas subpastas.</translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation>Adicionar pasta...</translation>
    </message>
    <message>
        <source>or drop files and folders here</source>
        <translation>ou solte arquivos e pastas aqui</translation>
    </message>
    <message>
        <source>Select a folder to browse embroidery files</source>
        <translation>Selecione uma pasta para navegar pelos arquivos de bordado</translation>
    </message>
    <message>
        <source>Folder not available:</source>
        <translation>Pasta não disponível:</translation>
    </message>
    <message>
        <source>Select New Location...</source>
        <translation>Selecionar novo local...</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Remover da biblioteca</translation>
    </message>
    <message>
        <source>This folder contains no embroidery files</source>
        <translation>Esta pasta não contém arquivos de bordado</translation>
    </message>
    <message numerus="yes">
        <source>%n more files hidden by active filters</source>
        <translation>
            <numerusform>Mais %n arquivo oculto pelos filtros ativos</numerusform>
            <numerusform>Mais %n arquivos ocultos pelos filtros ativos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n files are hidden by active filters</source>
        <translation>
            <numerusform>O único arquivo está oculto pelos filtros ativos</numerusform>
            <numerusform>Todos os %n arquivos estão ocultos pelos filtros ativos</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Limpar filtros</translation>
    </message>
</context>
<context>
    <name>PreviewSheet</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Não é possível ler o arquivo de backup.</translation>
    </message>
    <message>
        <source>Backup file does not contain project data.</source>
        <translation>O arquivo de backup não contém dados do projeto.</translation>
    </message>
    <message>
        <source>Backup file is not a valid hemloomZidididaz backup.</source>
        <translation>O arquivo não é um backup válido do hemloomZidididaz.</translation>
    </message>
    <message>
        <source>Cannot write project file.</source>
        <translation>Não é possível gravar o arquivo do projeto.</translation>
    </message>
    <message>
        <source>This backup uses project format %1; this build restores up to format %2.</source>
        <translation>Este backup usa o formato de projeto %1; esta versão do programa restaura até o formato %2.</translation>
    </message>
    <message>
        <source>This backup uses text schema %1; this build restores up to schema %2.</source>
        <translation>Este backup usa o esquema de texto %1; esta versão do programa restaura até o esquema %2.</translation>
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
        <translation>Verificando matrizes: %1 de %2</translation>
    </message>
    <message>
        <source>Matching %1</source>
        <translation>Comparando %1</translation>
    </message>
    <message>
        <source>Reconnecting %1</source>
        <translation>Reconectando %1</translation>
    </message>
    <message>
        <source>Importer error:</source>
        <translation>Erro de importação:</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Carregando %1</translation>
    </message>
</context>
<context>
    <name>PropertiesBox</name>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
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
        <translation>nenhum selecionado</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n selecionado</numerusform>
            <numerusform>%n selecionados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Flushing all settings</source>
        <translation>Salvando todas as configurações</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid hemloomZidididaz project file</source>
        <translation>“%1” não é um arquivo de projeto válido do hemloomZidididaz</translation>
    </message>
    <message>
        <source>Failed to open file &apos;%1&apos;</source>
        <translation>Falha ao abrir o arquivo “%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a &apos;%2&apos; file, not a hemloomZidididaz project</source>
        <translation>“%1” é um arquivo “%2”, não um projeto do hemloomZidididaz</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses text schema %2; this build reads up to schema %3.</source>
        <translation>“%1” usa o esquema de texto %2; esta versão do programa lê até o esquema %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a hemloomZidididaz project file</source>
        <translation>“%1” não é um arquivo de projeto do hemloomZidididaz</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no valid format version</source>
        <translation>“%1” não tem uma versão de formato válida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses project format %2; this build reads up to format %3.</source>
        <translation>“%1” usa o formato de projeto %2; esta versão do programa lê até o formato %3.</translation>
    </message>
    <message>
        <source>XML parser error: %1</source>
        <translation>Erro do analisador XML: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; nests its elements more than %2 levels deep; it is no hemloomZidididaz project file</source>
        <translation>“%1” aninha seus elementos em mais de %2 níveis; não é um arquivo de projeto do hemloomZidididaz</translation>
    </message>
    <message>
        <source>XML parser error: %1 (line %2)</source>
        <translation>Erro do analisador XML: %1 (linha %2)</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>Elemento de lista desconhecido “%1”</translation>
    </message>
    <message>
        <source>Corrupt project: file references unknown thread id %1</source>
        <translation>Projeto corrompido: um arquivo faz referência ao ID de linha desconhecido %1</translation>
    </message>
    <message>
        <source>Corrupt project: no thread id left in pool</source>
        <translation>Projeto corrompido: não há mais IDs de linha livres no conjunto</translation>
    </message>
    <message>
        <source>Corrupt project: invalid thread id %1 in pool</source>
        <translation>Projeto corrompido: ID de linha %1 inválido no conjunto</translation>
    </message>
    <message>
        <source>Corrupt project: duplicate thread id %1 in pool</source>
        <translation>Projeto corrompido: ID de linha %1 duplicado no conjunto</translation>
    </message>
    <message>
        <source>Exporting embroidery pattern %1/%2...</source>
        <translation>Exportando matriz de bordado %1/%2...</translation>
    </message>
    <message>
        <source>any</source>
        <translation>qualquer</translation>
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
        <translation>largura</translation>
    </message>
    <message>
        <source>h</source>
        <translation>altura</translation>
    </message>
    <message>
        <source>&lt;enter tag name&gt;</source>
        <translation>&lt;digite o nome da etiqueta&gt;</translation>
    </message>
    <message>
        <source>- show all files -</source>
        <translation>- mostrar todos os arquivos -</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds more than any hemloomZidididaz library: over %2 designs and thread colours, or over %3 MiB of texts and lists</source>
        <translation>“%1” contém mais do que qualquer biblioteca do hemloomZidididaz: mais de %2 matrizes e cores de linha, ou mais de %3 MiB de textos e listas</translation>
    </message>
</context>
<context>
    <name>SizeFilterPanel</name>
    <message>
        <source>include rotated designs</source>
        <translation>incluir matrizes giradas</translation>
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
        <translation>Largura (%1):</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <translation>Altura (%1):</translation>
    </message>
</context>
<context>
    <name>StatisticsConsentDialog</name>
    <message>
        <source>Usage statistics</source>
        <translation>Estatísticas de uso</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Recusar</translation>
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
        <translation>Importando matrizes: %1 de %2</translation>
    </message>
</context>
<context>
    <name>TagLabel</name>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on all selected files.</source>
        <translation>A etiqueta &lt;b&gt;%1&lt;/b&gt; está atribuída a todos os arquivos selecionados.</translation>
    </message>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on some of the selected files.</source>
        <translation>A etiqueta &lt;b&gt;%1&lt;/b&gt; está atribuída a alguns dos arquivos selecionados.</translation>
    </message>
    <message>
        <source>Remove tag &lt;b&gt;%1&lt;/b&gt; from all selected files</source>
        <translation>Remover a etiqueta &lt;b&gt;%1&lt;/b&gt; de todos os arquivos selecionados</translation>
    </message>
</context>
<context>
    <name>TagListWidget</name>
    <message>
        <source>- untagged files -</source>
        <translation>- arquivos sem etiquetas -</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos;</source>
        <translation>Remover “%1”</translation>
    </message>
    <message>
        <source>Rename &apos;%1&apos;</source>
        <translation>Renomear “%1”</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n tags</source>
        <translation>
            <numerusform>Remover %n etiqueta</numerusform>
            <numerusform>Remover %n etiquetas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagWidget</name>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>&lt;p&gt;Select an existing tag from the drop down list or enter a new tag. The tag is added to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Selecione uma etiqueta existente na lista suspensa ou digite uma nova etiqueta. A etiqueta é adicionada a todos os arquivos selecionados.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Add tag to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Adicionar a etiqueta a todos os arquivos selecionados.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>Nome de etiqueta não permitido!</translation>
    </message>
    <message>
        <source>add tag &apos;%1&apos;</source>
        <translation>adicionar etiqueta “%1”</translation>
    </message>
    <message>
        <source>remove tag &apos;%1&apos;</source>
        <translation>remover etiqueta “%1”</translation>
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
        <translation>Nome de etiqueta vazio não é permitido!</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>Nome de etiqueta não permitido!</translation>
    </message>
    <message>
        <source>Tag with this name already exists!</source>
        <translation>Já existe uma etiqueta com este nome!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>rename tag</source>
        <translation>renomear etiqueta</translation>
    </message>
    <message numerus="yes">
        <source>This tag is attached to %n files</source>
        <translation>
            <numerusform>Esta etiqueta está atribuída a %n arquivo</numerusform>
            <numerusform>Esta etiqueta está atribuída a %n arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleting the tag will also remove it from these files. Continue?</source>
        <translation>
            <numerusform>Excluir a etiqueta também a removerá desse arquivo. Continuar?</numerusform>
            <numerusform>Excluir a etiqueta também a removerá desses arquivos. Continuar?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected tags are attached to %n files and will also be removed from them.</source>
        <translation>
            <numerusform>As etiquetas selecionadas estão atribuídas a %n arquivo e também serão removidas dele.</numerusform>
            <numerusform>As etiquetas selecionadas estão atribuídas a %n arquivos e também serão removidas deles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n tags?</source>
        <translation>
            <numerusform>Excluir %n etiqueta?</numerusform>
            <numerusform>Excluir %n etiquetas?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n unused tags?</source>
        <translation>
            <numerusform>Excluir %n etiqueta não usada?</numerusform>
            <numerusform>Excluir %n etiquetas não usadas?</numerusform>
        </translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>Adicionar etiqueta</translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation>Remover etiqueta</translation>
    </message>
    <message>
        <source>Rename tag</source>
        <translation>Renomear etiqueta</translation>
    </message>
    <message>
        <source>Remove all unused tags</source>
        <translation>Remover todas as etiquetas não usadas</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>Ctrl+click to combine tags</source>
        <translation>Ctrl+clique para combinar etiquetas</translation>
    </message>
    <message>
        <source>Hide this tip</source>
        <translation>Ocultar esta dica</translation>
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
        <translation>Enviar arquivos</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Verifying design files</source>
        <translation>Verificando arquivos de bordado</translation>
    </message>
    <message>
        <source>hemloomZidididaz closed unexpectedly while generating previews.
Your design files are being checked — this happens only once.</source>
        <translation>O hemloomZidididaz foi fechado inesperadamente ao gerar as pré-visualizações.
Seus arquivos de bordado estão sendo verificados — isso acontece só uma vez.</translation>
    </message>
    <message>
        <source>Submitting sends these design files to Velmora GmbH solely for debugging and fixing hemloomZidididaz. We do not use them for any other purpose. The files are transmitted through an encrypted connection and processed according to our </source>
        <translation>Ao enviar, esses arquivos de bordado são transmitidos à Velmora GmbH exclusivamente para depurar e corrigir o hemloomZidididaz. Não os usamos para nenhuma outra finalidade. Os arquivos são transmitidos por uma conexão criptografada e processados de acordo com nossa </translation>
    </message>
    <message>
        <source>privacy policy</source>
        <translation>política de privacidade</translation>
    </message>
    <message numerus="yes">
        <source>%n design file(s) crashed preview generation and were skipped.</source>
        <translation>
            <numerusform>%n arquivo de bordado travou a geração de pré-visualizações e foi ignorado.</numerusform>
            <numerusform>%n arquivos de bordado travaram a geração de pré-visualizações e foram ignorados.</numerusform>
        </translation>
    </message>
</context>
</TS>
