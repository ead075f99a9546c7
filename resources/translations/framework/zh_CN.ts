<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Failed to start update</source>
        <translation>无法启动更新</translation>
    </message>
    <message>
        <source>Failed to start:
%1 /i %2</source>
        <translation>无法启动：
%1 /i %2</translation>
    </message>
    <message>
        <source>No installer command is set on this system, so the update cannot be installed.</source>
        <translation>此系统未设置安装命令，因此无法安装更新。</translation>
    </message>
    <message>
        <source>The installer command cannot be run:
%1</source>
        <translation>无法运行安装命令：
%1</translation>
    </message>
    <message>
        <source>The downloaded update is missing:
%1</source>
        <translation>找不到已下载的更新：
%1</translation>
    </message>
</context>
<context>
    <name>DesktopFileAssociationHandler</name>
    <message>
        <source>Error in setting Registry values</source>
        <translation>设置注册表值时出错</translation>
    </message>
    <message>
        <source>registration database update failed for key &apos;%1&apos;.</source>
        <translation>注册表数据库中键“%1”的更新失败。</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory &apos;%1&apos;</source>
        <translation>正在扫描目录“%1”</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>ICON</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>正在下载 %1</translation>
    </message>
    <message>
        <source>The server stopped sending data.</source>
        <translation>服务器已停止发送数据。</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>The download was redirected to another server: %1</source>
        <translation>下载被重定向到另一台服务器：%1</translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation>下载被重定向的次数过多。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>下载不完整：仅收到 %1 字节（共 %2 字节）。</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>无法验证下载的文件</translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <translation>请稍后重试。如果仍然失败，请联系 %1。</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>无法保存更新</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <translation>无法将更新写入 %1</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <translation>%1 崩溃报告程序</translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us to answer your request. It travels over an encrypted connection and is processed under our &lt;a href=&quot;%2&quot;&gt;privacy policy&lt;/a&gt;. You can withdraw this consent at any time for the future.</source>
        <translation>点击“发送”即表示您同意将上面输入的数据（包括应用程序名称和版本以及操作系统%1）发送给我们并由我们存储，以便答复您的请求。数据通过加密连接传输，并按照我们的&lt;a href=&quot;%2&quot;&gt;隐私政策&lt;/a&gt;进行处理。您可以随时撤回此同意，撤回对今后生效。</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>您喜欢什么？我们还能在哪些方面做得更好？</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>快速反馈</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>主题：</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>您的问题：</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&quot;%1&quot;&gt;knowledge base&lt;/a&gt;?</source>
        <translation>您查看过我们的&lt;a href=&quot;%1&quot;&gt;知识库&lt;/a&gt;了吗？</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>支持问题</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>您希望添加或改进哪项功能？</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>这对您有多重要？</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <translation>有则更好</translation>
    </message>
    <message>
        <source>Very important</source>
        <translation>非常重要</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <translation>必不可少</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>功能请求</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>您预期会发生什么？实际发生了什么？</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>通过哪些步骤可以重现此问题？</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>这是一个严重错误</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>错误报告</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <translation>&lt;b&gt;抱歉，%1 崩溃了！&lt;/b&gt;&lt;br&gt;&lt;br&gt;请描述崩溃前您刚刚进行的操作。（可选）</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>您将发送以下信息：</translation>
    </message>
    <message>
        <source>Compressed Microsoft minidump file (size %1 kB)

Containing:
  - thread information
  - call stack of each thread
  - loaded libraries
Does not contain project data!
</source>
        <translation>压缩的 Microsoft minidump 文件（大小 %1 kB）

包含：
  - 线程信息
  - 每个线程的调用堆栈
  - 已加载的库
不包含项目数据！
</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <translation>您的电子邮件(&amp;E)：</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>可选：以便我们在问题修复后通知您</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>必填：我们将通过电子邮件答复</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>可选：以便我们进一步询问</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>请输入有效的电子邮件地址：</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>请输入有效的电子邮件地址，或将此字段留空：</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>正在发送反馈</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>正在发送反馈...</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>消息发送失败</translation>
    </message>
    <message>
        <source>The service sent the message on to another address, where it was not sent: %1</source>
        <translation>服务将消息转到了另一个地址，消息未能发送：%1</translation>
    </message>
    <message>
        <source>The service did not answer.</source>
        <translation>服务没有响应。</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>谢谢！您的消息已发送。</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>消息已发送</translation>
    </message>
    <message>
        <source>Replies will go to: %1</source>
        <translation>回复将发送至：%1</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation>无法加载 %1：%2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
</context>
<context>
    <name>GAbstractFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>打开文件选择器</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>严重异常</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>新建项目(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>打开项目(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>打开现有项目</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>首选项...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>退出应用程序</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>关于 %1(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>显示应用程序的“关于”对话框</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>文档...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>教程...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>教程</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>许可协议...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>致谢...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>Send feedback ...</source>
        <translation>发送反馈 ...</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>发送反馈、功能请求和错误报告</translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation>检查更新 ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>untitled document</source>
        <translation>未命名文档</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>捕获到未处理的错误：&lt;br/&gt;%1&lt;br/&gt;请报告给 %2</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>捕获到未处理的异常：&lt;br/&gt;%1&lt;br/&gt;请报告给 %2</translation>
    </message>
    <message>
        <source>The document could not be found.</source>
        <translation>找不到该文档。</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <translation>位名称</translation>
    </message>
    <message>
        <source>value (hex)</source>
        <translation>值（十六进制）</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Inv.</source>
        <translation>取反</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>值不能为空</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>值必须是浮点数</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation>所有已知类型 (%1)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;转换为框架：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>将项目设置更新为推荐值</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>创建您自己的数据格式...</translation>
    </message>
    <message>
        <source>Convert to framework</source>
        <translation>转换为框架</translation>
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
        <translation>在项目中忽略</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <translation>始终忽略</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>稍后提醒我</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>不是有效的十六进制值。允许的字符为 0-9 a-f。</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <translation>该值必须由 %1 个十六进制字符组成（当前：%2）</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <translation>最小长度：%1 个十六进制字符（当前：%2）</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2</source>
        <translation>最大长度：%1 个十六进制字符（当前：%2）</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>值必须是整数</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <translation>发生了以下情况：</translation>
    </message>
</context>
<context>
    <name>GLogSettingsWidget</name>
    <message>
        <source>Facility</source>
        <translation>类别</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>保存项目(&amp;S)</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>将项目保存到磁盘</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>以新名称保存项目</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>关闭项目</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>最近打开</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>文档已被修改。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否保存更改？</translation>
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
        <translation>类型为“%1”的预设集合不存在</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>尺寸必须是正整数</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>值必须是正整数</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation>在文件中忽略</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation>始终忽略</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>以及其他 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>No program on this computer is set up to open this:</source>
        <translation>此计算机上没有设置用于打开以下内容的程序：</translation>
    </message>
    <message>
        <source>No program on this computer is set up to open these:</source>
        <translation>此计算机上没有设置用于打开以下各项的程序：</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>属性“%1”已存在于预设“%2”中</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>预设“%2”中不存在属性“%1”</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <translation>多个值</translation>
    </message>
    <message>
        <source>&apos;%1&apos; change</source>
        <translation>更改“%1”</translation>
    </message>
</context>
<context>
    <name>PropertyFileReadVisitor</name>
    <message>
        <source>Failed to read list &apos;%1&apos; from XML!
(%2)</source>
        <translation>无法从 XML 读取列表“%1”！
（%2）</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos;</source>
        <translation>无效的整数“%1”</translation>
    </message>
    <message>
        <source>Invalid unsigned integer &apos;%1&apos;</source>
        <translation>无效的无符号整数“%1”</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos;</source>
        <translation>无效的数字“%1”</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos; in int list</source>
        <translation>整数列表中的整数“%1”无效</translation>
    </message>
    <message>
        <source>Unknown preset type &apos;%1&apos;</source>
        <translation>未知的预设类型“%1”</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>类型为“%1”的预设集合不存在</translation>
    </message>
</context>
<context>
    <name>PropertyFileWriteVisitor</name>
    <message>
        <source>cannot write a reference without a preset</source>
        <translation>没有预设时无法写入引用</translation>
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
        <translation>在“%2”中找不到属性预设“%1”</translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>无法将未命名的属性预设添加到集合“%1”</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation>属性预设“%1”已存在于“%2”中</translation>
    </message>
    <message>
        <source>Add %1 %2</source>
        <translation>添加 %1 %2</translation>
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
        <translation>引用属性不能设置为 NULL</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation>无法将类型“%1”赋给类型为“%2”的引用属性</translation>
    </message>
</context>
<context>
    <name>PropertyTextWriteVisitor</name>
    <message>
        <source>cannot write the non-finite number %1 (at %2)</source>
        <translation>无法写入非有限数值 %1（位于 %2）</translation>
    </message>
    <message>
        <source>cannot write a reference without a preset (at %1)</source>
        <translation>没有预设时无法写入引用（位于 %1）</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>属性编辑器：多选中存在类型冲突</translation>
    </message>
    <message>
        <source>cannot record an undoable change of a property that belongs to no project</source>
        <translation>无法为不属于任何项目的属性记录可撤销的更改</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>类型为“%1”的预设集合已存在</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>无法将属性添加到列表（预期的项标记为“%1”）：类型错误</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation>列表（预期的项标记为“%2”）中索引 %1 处的元素类型错误</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>请求了未定义的属性“%1”</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>请求的属性“%1”类型错误</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>属性“%1”已存在于结构“%2”中</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>应为对象</translation>
    </message>
    <message>
        <source>expected a list</source>
        <translation>应为列表</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>应为值</translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation>格式错误的数字“%1”</translation>
    </message>
    <message>
        <source>duplicate key &apos;%1&apos;</source>
        <translation>重复的键“%1”</translation>
    </message>
    <message>
        <source>malformed boolean &apos;%1&apos;</source>
        <translation>格式错误的布尔值“%1”</translation>
    </message>
    <message>
        <source>negative id &apos;%1&apos; in int list</source>
        <translation>整数列表中存在负 ID“%1”</translation>
    </message>
    <message>
        <source>unknown preset type &apos;%1&apos;</source>
        <translation>未知的预设类型“%1”</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>类型为“%1”的预设集合不存在</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is empty</source>
        <translation>标头字段“%1”为空</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is not a number</source>
        <translation>标头字段“%1”不是数字</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is out of range</source>
        <translation>标头字段“%1”超出范围</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; must be at least 1</source>
        <translation>标头字段“%1”必须至少为 1</translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation>项目文件错误：%1（位于 %2）</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>未知的键“%1”</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>not a regular file</source>
        <translation>不是常规文件</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>文件过大</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>无法读取更新源。（不是 XML）</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>无法读取更新源。（不是 RSS）</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>无法读取更新源。（未找到频道）</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>没有可用的新更新</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation>%1 没有可用的新更新</translation>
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
        <translation>%1 %2 现已发布，您当前的版本为 %3。是否立即下载？</translation>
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
        <translation>XXX 1.1.1 现已发布，您当前的版本为 -。是否立即下载？</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>发行说明：</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>跳过此版本</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>稍后提醒我</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>安装更新</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>缩放：</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation>缩放 1:1</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>自动缩放</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>滚轮</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>连续缩放</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格键</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>拖动</translation>
    </message>
    <message>
        <source>pan view</source>
        <translation>平移视图</translation>
    </message>
</context>
</TS>
