<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Failed to start update</source>
        <translation>アップデートを開始できませんでした</translation>
    </message>
    <message>
        <source>Failed to start:
%1 /i %2</source>
        <translation>起動できませんでした:
%1 /i %2</translation>
    </message>
    <message>
        <source>No installer command is set on this system, so the update cannot be installed.</source>
        <translation>このシステムにはインストールコマンドが設定されていないため、アップデートをインストールできません。</translation>
    </message>
    <message>
        <source>The installer command cannot be run:
%1</source>
        <translation>インストールコマンドを実行できません:
%1</translation>
    </message>
    <message>
        <source>The downloaded update is missing:
%1</source>
        <translation>ダウンロードしたアップデートが見つかりません:
%1</translation>
    </message>
</context>
<context>
    <name>DesktopFileAssociationHandler</name>
    <message>
        <source>Error in setting Registry values</source>
        <translation>レジストリ値の設定中にエラーが発生しました</translation>
    </message>
    <message>
        <source>registration database update failed for key &apos;%1&apos;.</source>
        <translation>キー「%1」の登録データベースを更新できませんでした。</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory &apos;%1&apos;</source>
        <translation>フォルダー「%1」をスキャンしています</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>ICON</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 をダウンロードしています</translation>
    </message>
    <message>
        <source>The server stopped sending data.</source>
        <translation>サーバーからのデータ送信が止まりました。</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>The download was redirected to another server: %1</source>
        <translation>ダウンロードが別のサーバーにリダイレクトされました: %1</translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation>ダウンロードのリダイレクト回数が多すぎます。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>ダウンロードが完了していません: %2 バイト中 %1 バイトを受信しました。</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>ダウンロードを検証できませんでした</translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <translation>しばらくしてからもう一度お試しください。それでも失敗する場合は、%1 までお問い合わせください。</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>アップデートを保存できませんでした</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <translation>アップデートを %1 に書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <translation>%1 クラッシュレポーター</translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us to answer your request. It travels over an encrypted connection and is processed under our &lt;a href=&quot;%2&quot;&gt;privacy policy&lt;/a&gt;. You can withdraw this consent at any time for the future.</source>
        <translation>[送信] をクリックすると、アプリケーション名とバージョン、オペレーティングシステム%1 を含む上記の入力データが、お問い合わせへの回答のために当社へ送信され、保存されることに同意したものとみなされます。データは暗号化された接続で送信され、&lt;a href=&quot;%2&quot;&gt;プライバシーポリシー&lt;/a&gt;に従って処理されます。この同意は、今後に向けていつでも撤回できます。</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>気に入っている点や、改善してほしい点をお聞かせください。</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>クイックフィードバック</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>トピック:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>ご質問:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&quot;%1&quot;&gt;knowledge base&lt;/a&gt;?</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;ナレッジベース&lt;/a&gt;はご確認いただけましたか?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>サポートへの質問</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>追加または改善してほしい機能は何ですか?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>これはどのくらい重要ですか?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <translation>あるとうれしい</translation>
    </message>
    <message>
        <source>Very important</source>
        <translation>とても重要</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <translation>必須</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>機能のリクエスト</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>どうなることを期待していましたか? 実際にはどうなりましたか?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>どのような手順でこの問題を再現できますか?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>重大なバグです</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>バグ報告</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <translation>&lt;b&gt;申し訳ありません。%1 がクラッシュしました。&lt;/b&gt;&lt;br&gt;&lt;br&gt;クラッシュの直前に行っていた操作を説明してください。(任意)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>以下の情報を送信します:</translation>
    </message>
    <message>
        <source>Compressed Microsoft minidump file (size %1 kB)

Containing:
  - thread information
  - call stack of each thread
  - loaded libraries
Does not contain project data!
</source>
        <translation>圧縮された Microsoft ミニダンプファイル (サイズ %1 kB)

内容:
  - スレッド情報
  - 各スレッドのコールスタック
  - 読み込まれたライブラリ
プロジェクトデータは含まれません。
</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <translation>メールアドレス(&amp;E):</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>任意: 修正されたときにお知らせするため</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>必須: メールで回答します</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>任意: 追加の質問をさせていただくため</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>有効なメールアドレスを入力してください:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>有効なメールアドレスを入力するか、空欄のままにしてください:</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>フィードバックの送信</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>フィードバックを送信しています...</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>メッセージを送信できませんでした</translation>
    </message>
    <message>
        <source>The service sent the message on to another address, where it was not sent: %1</source>
        <translation>サービスがメッセージを別のアドレスに転送しましたが、そこから送信されませんでした: %1</translation>
    </message>
    <message>
        <source>The service did not answer.</source>
        <translation>サービスから応答がありませんでした。</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>ありがとうございます。メッセージを送信しました。</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>メッセージを送信しました</translation>
    </message>
    <message>
        <source>Replies will go to: %1</source>
        <translation>返信先: %1</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>%1 を書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation>%1 を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>%1 を読み取れませんでした: %2</translation>
    </message>
</context>
<context>
    <name>GAbstractFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>ファイル選択を開く</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>重大な例外</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>新規プロジェクト(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>新しいプロジェクトを作成</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>プロジェクトを開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>既存のプロジェクトを開く</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>環境設定...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>アプリケーションを終了</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>%1 について(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>アプリケーションのバージョン情報を表示</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>ドキュメント...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>チュートリアル...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>チュートリアル</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>使用許諾契約...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>謝辞...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>謝辞</translation>
    </message>
    <message>
        <source>Send feedback ...</source>
        <translation>フィードバックを送信 ...</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>フィードバック、機能のリクエスト、バグ報告を送信</translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation>アップデートを確認 ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>untitled document</source>
        <translation>無題のドキュメント</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>未処理のエラーが発生しました:&lt;br/&gt;%1&lt;br/&gt;%2 までご報告ください</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>未処理の例外が発生しました:&lt;br/&gt;%1&lt;br/&gt;%2 までご報告ください</translation>
    </message>
    <message>
        <source>The document could not be found.</source>
        <translation>ドキュメントが見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <translation>ビット名</translation>
    </message>
    <message>
        <source>value (hex)</source>
        <translation>値 (16 進数)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Inv.</source>
        <translation>反転</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>値を空にすることはできません</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>値は浮動小数点数である必要があります</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation>すべての対応形式 (%1)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;フレームワークに変換:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>プロジェクト設定を推奨値に更新</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>独自のデータ形式を作成...</translation>
    </message>
    <message>
        <source>Convert to framework</source>
        <translation>フレームワークに変換</translation>
    </message>
    <message>
        <source>popular</source>
        <translation>人気</translation>
    </message>
    <message>
        <source>generic</source>
        <translation>汎用</translation>
    </message>
    <message>
        <source>all</source>
        <translation>すべて</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <translation>このプロジェクトでは無視</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <translation>常に無視</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>後で通知</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>今後表示しない</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>有効な 16 進数の値ではありません。使用できる文字は 0-9 a-f です。</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <translation>値は 16 進数 %1 文字である必要があります (現在: %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <translation>最小の長さ: 16 進数 %1 文字 (現在: %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2</source>
        <translation>最大の長さ: 16 進数 %1 文字 (現在: %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>値は整数である必要があります</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <translation>問題が発生しました:</translation>
    </message>
</context>
<context>
    <name>GLogSettingsWidget</name>
    <message>
        <source>Facility</source>
        <translation>カテゴリ</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>プロジェクトを保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>プロジェクトをディスクに保存</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>プロジェクトを新しい名前で保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>プロジェクトを閉じる</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>最近使ったファイルを開く</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>ドキュメントが変更されています。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>変更内容を保存しますか?</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>種類「%1」のプリセットコレクションは存在しません</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>サイズは正の整数である必要があります</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>値は正の整数である必要があります</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation>このファイルでは無視</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation>常に無視</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>No program on this computer is set up to open this:</source>
        <translation>このコンピューターには、これを開くよう設定されたプログラムがありません:</translation>
    </message>
    <message>
        <source>No program on this computer is set up to open these:</source>
        <translation>このコンピューターには、これらを開くよう設定されたプログラムがありません:</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>プロパティ「%1」はプリセット「%2」に既に存在します</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>プロパティ「%1」はプリセット「%2」に存在しません</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <translation>複数の値</translation>
    </message>
    <message>
        <source>&apos;%1&apos; change</source>
        <translation>「%1」の変更</translation>
    </message>
</context>
<context>
    <name>PropertyFileReadVisitor</name>
    <message>
        <source>Failed to read list &apos;%1&apos; from XML!
(%2)</source>
        <translation>XML からリスト「%1」を読み込めませんでした。
(%2)</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos;</source>
        <translation>無効な整数「%1」</translation>
    </message>
    <message>
        <source>Invalid unsigned integer &apos;%1&apos;</source>
        <translation>無効な符号なし整数「%1」</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos;</source>
        <translation>無効な数値「%1」</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos; in int list</source>
        <translation>整数リスト内の無効な整数「%1」</translation>
    </message>
    <message>
        <source>Unknown preset type &apos;%1&apos;</source>
        <translation>不明なプリセットの種類「%1」</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>種類「%1」のプリセットコレクションは存在しません</translation>
    </message>
</context>
<context>
    <name>PropertyFileWriteVisitor</name>
    <message>
        <source>cannot write a reference without a preset</source>
        <translation>プリセットなしで参照を書き込むことはできません</translation>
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
        <translation>プロパティプリセット「%1」が「%2」に見つかりません</translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>名前のないプロパティプリセットはコレクション「%1」に追加できません</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation>プロパティプリセット「%1」は「%2」に既に存在します</translation>
    </message>
    <message>
        <source>Add %1 %2</source>
        <translation>%1 %2 を追加</translation>
    </message>
    <message>
        <source>Remove %1 %2</source>
        <translation>%1 %2 を削除</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>参照プロパティを NULL に設定することはできません</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation>種類「%1」を種類「%2」の参照プロパティに割り当てることはできません</translation>
    </message>
</context>
<context>
    <name>PropertyTextWriteVisitor</name>
    <message>
        <source>cannot write the non-finite number %1 (at %2)</source>
        <translation>有限でない数値 %1 は書き込めません (位置: %2)</translation>
    </message>
    <message>
        <source>cannot write a reference without a preset (at %1)</source>
        <translation>プリセットなしで参照を書き込むことはできません (位置: %1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>プロパティエディター: 複数選択で型が競合しています</translation>
    </message>
    <message>
        <source>cannot record an undoable change of a property that belongs to no project</source>
        <translation>どのプロジェクトにも属していないプロパティの変更は、元に戻せる変更として記録できません</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>種類「%1」のプリセットコレクションは既に存在します</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>リストにプロパティを追加できません (想定される項目タグ「%1」): 型が正しくありません</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation>リスト (想定される項目タグ「%2」) のインデックス %1 の要素の型が正しくありません</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>未定義のプロパティ「%1」が要求されました</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>要求されたプロパティ「%1」の型が正しくありません</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>プロパティ「%1」は構造体「%2」に既に存在します</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>オブジェクトが必要です</translation>
    </message>
    <message>
        <source>expected a list</source>
        <translation>リストが必要です</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>値が必要です</translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation>不正な形式の数値「%1」</translation>
    </message>
    <message>
        <source>duplicate key &apos;%1&apos;</source>
        <translation>キー「%1」が重複しています</translation>
    </message>
    <message>
        <source>malformed boolean &apos;%1&apos;</source>
        <translation>不正な形式のブール値「%1」</translation>
    </message>
    <message>
        <source>negative id &apos;%1&apos; in int list</source>
        <translation>整数リスト内の負の ID「%1」</translation>
    </message>
    <message>
        <source>unknown preset type &apos;%1&apos;</source>
        <translation>不明なプリセットの種類「%1」</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>種類「%1」のプリセットコレクションは存在しません</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is empty</source>
        <translation>ヘッダーフィールド「%1」が空です</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is not a number</source>
        <translation>ヘッダーフィールド「%1」が数値ではありません</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is out of range</source>
        <translation>ヘッダーフィールド「%1」が範囲外です</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; must be at least 1</source>
        <translation>ヘッダーフィールド「%1」は 1 以上である必要があります</translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation>プロジェクトファイルのエラー: %1 (位置: %2)</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>不明なキー「%1」</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>アップデートの確認に失敗しました</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>アップデートフィードを読み込めません。(XML ではありません)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>アップデートフィードを読み込めません。(RSS ではありません)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>アップデートフィードを読み込めません。(チャンネルが見つかりません)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>新しいアップデートはありません</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation>%1 の新しいアップデートはありません</translation>
    </message>
</context>
<context>
    <name>UpdaterDialog</name>
    <message>
        <source>A newer version of %1 is available!</source>
        <translation>%1 の新しいバージョンがあります!</translation>
    </message>
    <message>
        <source>%1 %2 is now available - you have %3. Would you like to download it now?</source>
        <translation>%1 %2 が利用可能になりました (現在のバージョンは %3)。今すぐダウンロードしますか?</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>新しいバージョンがあります</translation>
    </message>
    <message>
        <source>A newer version of XXX is available!</source>
        <translation>XXX の新しいバージョンがあります!</translation>
    </message>
    <message>
        <source>XXX 1.1.1 is now available - you have -. Would you like to download it now?</source>
        <translation>XXX 1.1.1 が利用可能になりました (現在のバージョンは -)。今すぐダウンロードしますか?</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>リリースノート:</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>このバージョンをスキップ</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>後で通知</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>アップデートをインストール</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>ズーム:</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation>等倍 (1:1)</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>全体表示</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>自動ズーム</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>全体表示</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>ホイール</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>無段階</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>パン</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space キー</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>ドラッグ</translation>
    </message>
    <message>
        <source>pan view</source>
        <translation>表示を移動</translation>
    </message>
</context>
</TS>
