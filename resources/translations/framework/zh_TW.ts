<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <translation>關於 %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Failed to start update</source>
        <translation>無法啟動更新</translation>
    </message>
    <message>
        <source>Failed to start:
%1 /i %2</source>
        <translation>無法啟動：
%1 /i %2</translation>
    </message>
    <message>
        <source>No installer command is set on this system, so the update cannot be installed.</source>
        <translation>此系統未設定安裝命令，因此無法安裝更新。</translation>
    </message>
    <message>
        <source>The installer command cannot be run:
%1</source>
        <translation>無法執行安裝命令：
%1</translation>
    </message>
    <message>
        <source>The downloaded update is missing:
%1</source>
        <translation>找不到已下載的更新：
%1</translation>
    </message>
</context>
<context>
    <name>DesktopFileAssociationHandler</name>
    <message>
        <source>Error in setting Registry values</source>
        <translation>設定登錄值時發生錯誤</translation>
    </message>
    <message>
        <source>registration database update failed for key &apos;%1&apos;.</source>
        <translation>登錄資料庫中機碼「%1」的更新失敗。</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Show in File Manager</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory &apos;%1&apos;</source>
        <translation>正在掃描資料夾「%1」</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>ICON</source>
        <translation>圖示</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下載</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>正在下載 %1</translation>
    </message>
    <message>
        <source>The server stopped sending data.</source>
        <translation>伺服器已停止傳送資料。</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下載失敗</translation>
    </message>
    <message>
        <source>The download was redirected to another server: %1</source>
        <translation>下載被重新導向至另一台伺服器：%1</translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation>下載被重新導向的次數過多。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>The download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>下載不完整：僅收到 %1 位元組（共 %2 位元組）。</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>無法驗證下載的檔案</translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <translation>請稍後再試。如果仍然失敗，請聯絡 %1。</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>無法儲存更新</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <translation>無法將更新寫入 %1</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <translation>%1 當機回報程式</translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us to answer your request. It travels over an encrypted connection and is processed under our &lt;a href=&quot;%2&quot;&gt;privacy policy&lt;/a&gt;. You can withdraw this consent at any time for the future.</source>
        <translation>按一下「傳送」即表示您同意將上方輸入的資料（包括應用程式名稱與版本以及作業系統%1）傳送給我們並由我們儲存，以便回覆您的請求。資料透過加密連線傳輸，並依照我們的&lt;a href=&quot;%2&quot;&gt;隱私權政策&lt;/a&gt;處理。您可以隨時撤回此同意，撤回後對日後生效。</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>您喜歡哪些地方？我們還有哪些地方可以做得更好？</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>快速意見回饋</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>主題：</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>您的問題：</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&quot;%1&quot;&gt;knowledge base&lt;/a&gt;?</source>
        <translation>您是否已查看我們的&lt;a href=&quot;%1&quot;&gt;知識庫&lt;/a&gt;？</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>支援問題</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>您希望新增或改善哪項功能？</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>這對您有多重要？</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <translation>有的話更好</translation>
    </message>
    <message>
        <source>Very important</source>
        <translation>非常重要</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <translation>不可或缺</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>功能建議</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>您預期會發生什麼？實際上發生了什麼？</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>透過哪些步驟可以重現此問題？</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>這是嚴重錯誤</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>錯誤回報</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <translation>&lt;b&gt;很抱歉，%1 當機了！&lt;/b&gt;&lt;br&gt;&lt;br&gt;請描述當機前您剛進行的操作。（選填）</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>您將傳送下列資訊：</translation>
    </message>
    <message>
        <source>Compressed Microsoft minidump file (size %1 kB)

Containing:
  - thread information
  - call stack of each thread
  - loaded libraries
Does not contain project data!
</source>
        <translation>壓縮的 Microsoft minidump 檔案（大小 %1 kB）

包含：
  - 執行緒資訊
  - 每個執行緒的呼叫堆疊
  - 已載入的程式庫
不包含專案資料！
</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <translation>您的電子郵件(&amp;E)：</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>選填：以便我們在問題修正後通知您</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>必填：我們會以電子郵件回覆</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>選填：以便我們進一步詢問</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>選填</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>請輸入有效的電子郵件地址：</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>請輸入有效的電子郵件地址，或將此欄位留空：</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>正在傳送意見回饋</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>正在傳送意見回饋...</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>訊息傳送失敗</translation>
    </message>
    <message>
        <source>The service sent the message on to another address, where it was not sent: %1</source>
        <translation>服務將訊息轉至另一個地址，訊息未能傳送：%1</translation>
    </message>
    <message>
        <source>The service did not answer.</source>
        <translation>服務沒有回應。</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>謝謝！您的訊息已傳送。</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>訊息已傳送</translation>
    </message>
    <message>
        <source>Replies will go to: %1</source>
        <translation>回覆將傳送至：%1</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation>無法載入 %1：%2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
</context>
<context>
    <name>GAbstractFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>開啟檔案選擇器</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>&amp;Window</source>
        <translation>視窗(&amp;W)</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>嚴重例外狀況</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>新增專案(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>建立新專案</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>開啟專案(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>開啟現有專案</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>偏好設定...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>結束應用程式</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>關於 %1(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>顯示應用程式的「關於」對話方塊</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>說明文件...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>說明文件</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>教學...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>教學</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>授權合約...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>授權合約</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>致謝...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>致謝</translation>
    </message>
    <message>
        <source>Send feedback ...</source>
        <translation>傳送意見回饋 ...</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>傳送意見回饋、功能建議和錯誤回報</translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation>檢查更新 ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>untitled document</source>
        <translation>未命名文件</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>攔截到未處理的錯誤：&lt;br/&gt;%1&lt;br/&gt;請回報給 %2</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>攔截到未處理的例外狀況：&lt;br/&gt;%1&lt;br/&gt;請回報給 %2</translation>
    </message>
    <message>
        <source>The document could not be found.</source>
        <translation>找不到該文件。</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <translation>位元名稱</translation>
    </message>
    <message>
        <source>value (hex)</source>
        <translation>值（十六進位）</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Inv.</source>
        <translation>反轉</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>值不得為空白</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>值必須是浮點數</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation>所有已知類型 (%1)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>所有檔案 (*.*)</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;轉換為框架：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>將專案設定更新為建議值</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>建立您自己的資料格式...</translation>
    </message>
    <message>
        <source>Convert to framework</source>
        <translation>轉換為框架</translation>
    </message>
    <message>
        <source>popular</source>
        <translation>常用</translation>
    </message>
    <message>
        <source>generic</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>all</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <translation>在專案中忽略</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <translation>一律忽略</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>稍後提醒我</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再顯示</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>不是有效的十六進位值。允許的字元為 0-9 a-f。</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <translation>此值必須由 %1 個十六進位字元組成（目前：%2）</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <translation>最小長度：%1 個十六進位字元（目前：%2）</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2</source>
        <translation>最大長度：%1 個十六進位字元（目前：%2）</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>值必須是整數</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <translation>發生了下列情況：</translation>
    </message>
</context>
<context>
    <name>GLogSettingsWidget</name>
    <message>
        <source>Facility</source>
        <translation>類別</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>儲存專案(&amp;S)</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>將專案儲存到磁碟</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存新檔(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>以新名稱儲存專案</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>關閉專案</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>儲存專案</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>最近開啟</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>文件已修改。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否要儲存變更？</translation>
    </message>
</context>
<context>
    <name>GPointEditWidget</name>
    <message>
        <source>x:</source>
        <translation>x：</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y：</translation>
    </message>
</context>
<context>
    <name>GProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>類型為「%1」的預設集集合不存在</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>大小必須是正整數</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>值必須是正整數</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation>在檔案中忽略</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation>一律忽略</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>以及其他 %n 項</numerusform>
        </translation>
    </message>
    <message>
        <source>No program on this computer is set up to open this:</source>
        <translation>這部電腦上沒有設定用來開啟以下內容的程式：</translation>
    </message>
    <message>
        <source>No program on this computer is set up to open these:</source>
        <translation>這部電腦上沒有設定用來開啟以下各項的程式：</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>屬性「%1」已存在於預設集「%2」中</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>預設集「%2」中不存在屬性「%1」</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <translation>多個值</translation>
    </message>
    <message>
        <source>&apos;%1&apos; change</source>
        <translation>變更「%1」</translation>
    </message>
</context>
<context>
    <name>PropertyFileReadVisitor</name>
    <message>
        <source>Failed to read list &apos;%1&apos; from XML!
(%2)</source>
        <translation>無法從 XML 讀取清單「%1」！
（%2）</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos;</source>
        <translation>無效的整數「%1」</translation>
    </message>
    <message>
        <source>Invalid unsigned integer &apos;%1&apos;</source>
        <translation>無效的無號整數「%1」</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos;</source>
        <translation>無效的數字「%1」</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos; in int list</source>
        <translation>整數清單中的整數「%1」無效</translation>
    </message>
    <message>
        <source>Unknown preset type &apos;%1&apos;</source>
        <translation>未知的預設集類型「%1」</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>類型為「%1」的預設集集合不存在</translation>
    </message>
</context>
<context>
    <name>PropertyFileWriteVisitor</name>
    <message>
        <source>cannot write a reference without a preset</source>
        <translation>沒有預設集時無法寫入參照</translation>
    </message>
</context>
<context>
    <name>PropertyPointFEdit</name>
    <message>
        <source>x:</source>
        <translation>x：</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y：</translation>
    </message>
</context>
<context>
    <name>PropertyPresetCollection</name>
    <message>
        <source>property preset &apos;%1&apos; not found in &apos;%2&apos;</source>
        <translation>在「%2」中找不到屬性預設集「%1」</translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>無法將未命名的屬性預設集新增至集合「%1」</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation>屬性預設集「%1」已存在於「%2」中</translation>
    </message>
    <message>
        <source>Add %1 %2</source>
        <translation>新增 %1 %2</translation>
    </message>
    <message>
        <source>Remove %1 %2</source>
        <translation>移除 %1 %2</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>參照屬性不得設為 NULL</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation>無法將類型「%1」指派給類型為「%2」的參照屬性</translation>
    </message>
</context>
<context>
    <name>PropertyTextWriteVisitor</name>
    <message>
        <source>cannot write the non-finite number %1 (at %2)</source>
        <translation>無法寫入非有限數值 %1（位於 %2）</translation>
    </message>
    <message>
        <source>cannot write a reference without a preset (at %1)</source>
        <translation>沒有預設集時無法寫入參照（位於 %1）</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>屬性編輯器：多重選取中有類型衝突</translation>
    </message>
    <message>
        <source>cannot record an undoable change of a property that belongs to no project</source>
        <translation>無法為不屬於任何專案的屬性記錄可復原的變更</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>類型為「%1」的預設集集合已存在</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>無法將屬性新增至清單（預期的項目標記為「%1」）：類型錯誤</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation>清單（預期的項目標記為「%2」）中索引 %1 處的元素類型錯誤</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>要求了未定義的屬性「%1」</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>要求的屬性「%1」類型錯誤</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>屬性「%1」已存在於結構「%2」中</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>應為物件</translation>
    </message>
    <message>
        <source>expected a list</source>
        <translation>應為清單</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>應為值</translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation>格式錯誤的數字「%1」</translation>
    </message>
    <message>
        <source>duplicate key &apos;%1&apos;</source>
        <translation>重複的索引鍵「%1」</translation>
    </message>
    <message>
        <source>malformed boolean &apos;%1&apos;</source>
        <translation>格式錯誤的布林值「%1」</translation>
    </message>
    <message>
        <source>negative id &apos;%1&apos; in int list</source>
        <translation>整數清單中有負數 ID「%1」</translation>
    </message>
    <message>
        <source>unknown preset type &apos;%1&apos;</source>
        <translation>未知的預設集類型「%1」</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>類型為「%1」的預設集集合不存在</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is empty</source>
        <translation>標頭欄位「%1」為空白</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is not a number</source>
        <translation>標頭欄位「%1」不是數字</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is out of range</source>
        <translation>標頭欄位「%1」超出範圍</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; must be at least 1</source>
        <translation>標頭欄位「%1」必須至少為 1</translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation>專案檔案錯誤：%1（位於 %2）</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>未知的鍵「%1」</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>not a regular file</source>
        <translation>不是一般檔案</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>檔案過大</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>檢查更新失敗</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>無法讀取更新摘要。（不是 XML）</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>無法讀取更新摘要。（不是 RSS）</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>無法讀取更新摘要。（找不到頻道）</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>沒有可用的新更新</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation>%1 沒有可用的新更新</translation>
    </message>
</context>
<context>
    <name>UpdaterDialog</name>
    <message>
        <source>A newer version of %1 is available!</source>
        <translation>%1 有新版本可用！</translation>
    </message>
    <message>
        <source>%1 %2 is now available - you have %3. Would you like to download it now?</source>
        <translation>%1 %2 現已推出，您目前的版本為 %3。是否要立即下載？</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <source>A newer version of XXX is available!</source>
        <translation>XXX 有新版本可用！</translation>
    </message>
    <message>
        <source>XXX 1.1.1 is now available - you have -. Would you like to download it now?</source>
        <translation>XXX 1.1.1 現已推出，您目前的版本為 -。是否要立即下載？</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>版本資訊：</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>略過此版本</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>稍後提醒我</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>安裝更新</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>縮放：</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation>縮放 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>符合視窗大小</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>自動縮放</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>符合視窗大小</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>滾輪</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>連續縮放</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空白鍵</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>拖曳</translation>
    </message>
    <message>
        <source>pan view</source>
        <translation>平移檢視</translation>
    </message>
</context>
</TS>
