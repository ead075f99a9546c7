<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>AutoUpdater</name>
    <message>
        <source>Failed to start update</source>
        <translation>업데이트를 시작하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to start:
%1 /i %2</source>
        <translation>시작하지 못했습니다:
%1 /i %2</translation>
    </message>
    <message>
        <source>No installer command is set on this system, so the update cannot be installed.</source>
        <translation>이 시스템에 설치 명령이 설정되어 있지 않아 업데이트를 설치할 수 없습니다.</translation>
    </message>
    <message>
        <source>The installer command cannot be run:
%1</source>
        <translation>설치 명령을 실행할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>The downloaded update is missing:
%1</source>
        <translation>다운로드한 업데이트가 없습니다:
%1</translation>
    </message>
</context>
<context>
    <name>DesktopFileAssociationHandler</name>
    <message>
        <source>Error in setting Registry values</source>
        <translation>레지스트리 값을 설정하는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>registration database update failed for key &apos;%1&apos;.</source>
        <translation>키 &apos;%1&apos;에 대한 등록 데이터베이스를 업데이트하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Show in File Manager</source>
        <translation>파일 관리자에서 표시</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Scanning directory &apos;%1&apos;</source>
        <translation>폴더 &apos;%1&apos; 검색 중</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>ICON</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 다운로드 중</translation>
    </message>
    <message>
        <source>The server stopped sending data.</source>
        <translation>서버가 데이터 전송을 중단했습니다.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>The download was redirected to another server: %1</source>
        <translation>다운로드가 다른 서버로 리디렉션되었습니다: %1</translation>
    </message>
    <message>
        <source>The download was redirected too many times.</source>
        <translation>다운로드가 너무 많이 리디렉션되었습니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>The download is incomplete: %1 of %2 bytes arrived.</source>
        <translation>다운로드가 완료되지 않았습니다. %2바이트 중 %1바이트만 받았습니다.</translation>
    </message>
    <message>
        <source>Failed to verify download</source>
        <translation>다운로드를 확인하지 못했습니다</translation>
    </message>
    <message>
        <source>Please try again later. If it continues to fail please contact %1.</source>
        <translation>나중에 다시 시도하십시오. 계속 실패하면 %1에 문의하십시오.</translation>
    </message>
    <message>
        <source>Failed to save update</source>
        <translation>업데이트를 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to write update to %1</source>
        <translation>업데이트를 %1에 쓰지 못했습니다</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>%1 crash reporter</source>
        <translation>%1 충돌 보고 도구</translation>
    </message>
    <message>
        <source>By clicking Send you agree that the data entered above, including the application name and version and the operating system%1, is sent to and stored by us to answer your request. It travels over an encrypted connection and is processed under our &lt;a href=&quot;%2&quot;&gt;privacy policy&lt;/a&gt;. You can withdraw this consent at any time for the future.</source>
        <translation>보내기를 클릭하면 애플리케이션 이름과 버전, 운영 체제%1을(를) 포함하여 위에 입력한 데이터가 문의에 답변하기 위해 당사로 전송되고 저장되는 데 동의하게 됩니다. 데이터는 암호화된 연결을 통해 전송되며 &lt;a href=&quot;%2&quot;&gt;개인정보 처리방침&lt;/a&gt;에 따라 처리됩니다. 이 동의는 언제든지 철회할 수 있으며, 철회는 이후에 대해 효력이 있습니다.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>What do you like, what can we do better?</source>
        <translation>마음에 드는 점과 개선할 점을 알려 주십시오.</translation>
    </message>
    <message>
        <source>Quick Feedback</source>
        <translation>간단한 피드백</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>주제:</translation>
    </message>
    <message>
        <source>Your question:</source>
        <translation>질문:</translation>
    </message>
    <message>
        <source>Have you checked our &lt;a href=&quot;%1&quot;&gt;knowledge base&lt;/a&gt;?</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;지식 베이스&lt;/a&gt;를 확인하셨습니까?</translation>
    </message>
    <message>
        <source>Support Question</source>
        <translation>지원 문의</translation>
    </message>
    <message>
        <source>What feature would you like to see added or improved?</source>
        <translation>어떤 기능이 추가되거나 개선되기를 원하십니까?</translation>
    </message>
    <message>
        <source>How important is this to you?</source>
        <translation>이것이 얼마나 중요합니까?</translation>
    </message>
    <message>
        <source>Nice to have</source>
        <translation>있으면 좋음</translation>
    </message>
    <message>
        <source>Very important</source>
        <translation>매우 중요</translation>
    </message>
    <message>
        <source>Deal breaker</source>
        <translation>필수</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>기능 요청</translation>
    </message>
    <message>
        <source>What did you expect to happen? What happened instead?</source>
        <translation>어떤 결과를 예상하셨습니까? 실제로는 어떻게 되었습니까?</translation>
    </message>
    <message>
        <source>What steps will reproduce this problem?</source>
        <translation>어떤 단계를 거치면 이 문제가 재현됩니까?</translation>
    </message>
    <message>
        <source>This is a critical bug</source>
        <translation>심각한 버그입니다</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>버그 보고</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, %1 crashed!&lt;/b&gt;&lt;br&gt;&lt;br&gt;Please describe what you did just before the crash. (optional)</source>
        <translation>&lt;b&gt;죄송합니다. %1이(가) 비정상적으로 종료되었습니다!&lt;/b&gt;&lt;br&gt;&lt;br&gt;종료 직전에 어떤 작업을 하셨는지 설명해 주십시오. (선택 사항)</translation>
    </message>
    <message>
        <source>You are sending the following information:</source>
        <translation>다음 정보를 보냅니다:</translation>
    </message>
    <message>
        <source>Compressed Microsoft minidump file (size %1 kB)

Containing:
  - thread information
  - call stack of each thread
  - loaded libraries
Does not contain project data!
</source>
        <translation>압축된 Microsoft 미니덤프 파일(크기 %1 kB)

포함 내용:
  - 스레드 정보
  - 각 스레드의 호출 스택
  - 로드된 라이브러리
프로젝트 데이터는 포함되지 않습니다!
</translation>
    </message>
    <message>
        <source>Your &amp;email:</source>
        <translation>이메일(&amp;E):</translation>
    </message>
    <message>
        <source>Optional: so we can tell you when it&apos;s fixed</source>
        <translation>선택 사항: 문제가 해결되면 알려 드립니다</translation>
    </message>
    <message>
        <source>Required: we answer by email</source>
        <translation>필수: 이메일로 답변해 드립니다</translation>
    </message>
    <message>
        <source>Optional: so we can ask follow-up questions</source>
        <translation>선택 사항: 추가 질문을 드릴 수 있습니다</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>선택 사항</translation>
    </message>
    <message>
        <source>Please enter a valid email address:</source>
        <translation>올바른 이메일 주소를 입력하십시오:</translation>
    </message>
    <message>
        <source>Please enter a valid email address or leave the field empty:</source>
        <translation>올바른 이메일 주소를 입력하거나 필드를 비워 두십시오:</translation>
    </message>
    <message>
        <source>Sending feedback</source>
        <translation>피드백 보내기</translation>
    </message>
    <message>
        <source>Sending feedback...</source>
        <translation>피드백을 보내는 중...</translation>
    </message>
    <message>
        <source>Sending message failed</source>
        <translation>메시지를 보내지 못했습니다</translation>
    </message>
    <message>
        <source>The service sent the message on to another address, where it was not sent: %1</source>
        <translation>서비스가 메시지를 다른 주소로 전달했지만 그곳에서 전송되지 않았습니다: %1</translation>
    </message>
    <message>
        <source>The service did not answer.</source>
        <translation>서비스가 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>Thank you! Your message has been sent.</source>
        <translation>감사합니다! 메시지를 보냈습니다.</translation>
    </message>
    <message>
        <source>Message sent</source>
        <translation>메시지를 보냈습니다</translation>
    </message>
    <message>
        <source>Replies will go to: %1</source>
        <translation>답장 받을 주소: %1</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>%1을(를) 쓰지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Failed to load %1: %2</source>
        <translation>%1을(를) 불러오지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>%1을(를) 읽지 못했습니다: %2</translation>
    </message>
</context>
<context>
    <name>GAbstractFilePathEdit</name>
    <message>
        <source>Open file selector</source>
        <translation>파일 선택기 열기</translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>&amp;Window</source>
        <translation>창(&amp;W)</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation>심각한 예외</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>새 프로젝트(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>새 프로젝트 만들기</translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation>프로젝트 열기(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation>기존 프로젝트 열기</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>환경설정...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경설정</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>종료(&amp;X)</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>애플리케이션 종료</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>%1 정보(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>애플리케이션 정보 표시</translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation>설명서...</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>설명서</translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation>튜토리얼...</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>튜토리얼</translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation>라이선스 계약...</translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation>라이선스 계약</translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation>감사의 말...</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>감사의 말</translation>
    </message>
    <message>
        <source>Send feedback ...</source>
        <translation>피드백 보내기 ...</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation>피드백, 기능 요청, 버그 보고 보내기</translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation>업데이트 확인 ...</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>untitled document</source>
        <translation>제목 없는 문서</translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>처리되지 않은 오류가 발생했습니다:&lt;br/&gt;%1&lt;br/&gt;%2에 보고해 주십시오</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>처리되지 않은 예외가 발생했습니다:&lt;br/&gt;%1&lt;br/&gt;%2에 보고해 주십시오</translation>
    </message>
    <message>
        <source>The document could not be found.</source>
        <translation>문서를 찾을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>GBitEditor</name>
    <message>
        <source>Bit&apos;s name</source>
        <translation>비트 이름</translation>
    </message>
    <message>
        <source>value (hex)</source>
        <translation>값(16진수)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Inv.</source>
        <translation>반전</translation>
    </message>
</context>
<context>
    <name>GComboBox</name>
    <message>
        <source>Value must not be empty</source>
        <translation>값은 비워 둘 수 없습니다</translation>
    </message>
</context>
<context>
    <name>GDoubleComboBox</name>
    <message>
        <source>Value must be an floating point number</source>
        <translation>값은 부동 소수점 숫자여야 합니다</translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation>알려진 모든 형식(%1)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>모든 파일(*.*)</translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation>&lt;b&gt;프레임워크로 변환:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation>프로젝트 설정을 권장 값으로 업데이트</translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation>사용자 데이터 형식 만들기...</translation>
    </message>
    <message>
        <source>Convert to framework</source>
        <translation>프레임워크로 변환</translation>
    </message>
    <message>
        <source>popular</source>
        <translation>인기</translation>
    </message>
    <message>
        <source>generic</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>all</source>
        <translation>모두</translation>
    </message>
</context>
<context>
    <name>GHelpBox</name>
    <message>
        <source>Ignore in project</source>
        <translation>이 프로젝트에서 무시</translation>
    </message>
    <message>
        <source>Ignore always</source>
        <translation>항상 무시</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>나중에 알림</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>다시 표시 안 함</translation>
    </message>
</context>
<context>
    <name>GHexLineEdit</name>
    <message>
        <source>Not a valid hexadecimal value. Allowed characters are 0-9 a-f.</source>
        <translation>올바른 16진수 값이 아닙니다. 0-9, a-f 문자만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>The value must consist of %1 hex characters (currently: %2)</source>
        <translation>값은 16진수 %1자여야 합니다(현재: %2)</translation>
    </message>
    <message>
        <source>Minimum length: %1 hex characters (currently: %2)</source>
        <translation>최소 길이: 16진수 %1자(현재: %2)</translation>
    </message>
    <message>
        <source>Maximum length: %1 hex characters (currently: %2</source>
        <translation>최대 길이: 16진수 %1자(현재: %2)</translation>
    </message>
</context>
<context>
    <name>GIntComboBox</name>
    <message>
        <source>Value must be an integer number</source>
        <translation>값은 정수여야 합니다</translation>
    </message>
</context>
<context>
    <name>GListDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Something happened:</source>
        <translation>문제가 발생했습니다:</translation>
    </message>
</context>
<context>
    <name>GLogSettingsWidget</name>
    <message>
        <source>Facility</source>
        <translation>범주</translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation>프로젝트 저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation>프로젝트를 디스크에 저장</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>다른 이름으로 저장(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation>프로젝트를 새 이름으로 저장</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>프로젝트 닫기</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>프로젝트 저장</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>최근 파일 열기</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation>문서가 수정되었습니다.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>변경 내용을 저장하시겠습니까?</translation>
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
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>&apos;%1&apos; 형식의 프리셋 컬렉션이 없습니다</translation>
    </message>
</context>
<context>
    <name>GSizeWidget</name>
    <message>
        <source>Size must be a positive integer value</source>
        <translation>크기는 양의 정수여야 합니다</translation>
    </message>
</context>
<context>
    <name>GUIntComboBox</name>
    <message>
        <source>Value must be a positive integer number</source>
        <translation>값은 양의 정수여야 합니다</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation>이 파일에서 무시</translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation>항상 무시</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>No program on this computer is set up to open this:</source>
        <translation>이 컴퓨터에는 이 항목을 열도록 설정된 프로그램이 없습니다:</translation>
    </message>
    <message>
        <source>No program on this computer is set up to open these:</source>
        <translation>이 컴퓨터에는 이 항목들을 열도록 설정된 프로그램이 없습니다:</translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation>속성 &apos;%1&apos;이(가) 프리셋 &apos;%2&apos;에 이미 있습니다</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation>속성 &apos;%1&apos;이(가) 프리셋 &apos;%2&apos;에 없습니다</translation>
    </message>
</context>
<context>
    <name>PropertyEdit</name>
    <message>
        <source>multiple values</source>
        <translation>여러 값</translation>
    </message>
    <message>
        <source>&apos;%1&apos; change</source>
        <translation>&apos;%1&apos; 변경</translation>
    </message>
</context>
<context>
    <name>PropertyFileReadVisitor</name>
    <message>
        <source>Failed to read list &apos;%1&apos; from XML!
(%2)</source>
        <translation>XML에서 목록 &apos;%1&apos;을(를) 읽지 못했습니다!
(%2)</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos;</source>
        <translation>잘못된 정수 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid unsigned integer &apos;%1&apos;</source>
        <translation>잘못된 부호 없는 정수 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid number &apos;%1&apos;</source>
        <translation>잘못된 숫자 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid integer &apos;%1&apos; in int list</source>
        <translation>정수 목록의 잘못된 정수 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unknown preset type &apos;%1&apos;</source>
        <translation>알 수 없는 프리셋 형식 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>&apos;%1&apos; 형식의 프리셋 컬렉션이 없습니다</translation>
    </message>
</context>
<context>
    <name>PropertyFileWriteVisitor</name>
    <message>
        <source>cannot write a reference without a preset</source>
        <translation>프리셋 없이는 참조를 쓸 수 없습니다</translation>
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
        <translation>속성 프리셋 &apos;%1&apos;을(를) &apos;%2&apos;에서 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation>이름 없는 속성 프리셋은 컬렉션 &apos;%1&apos;에 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation>속성 프리셋 &apos;%1&apos;이(가) &apos;%2&apos;에 이미 있습니다</translation>
    </message>
    <message>
        <source>Add %1 %2</source>
        <translation>%1 %2 추가</translation>
    </message>
    <message>
        <source>Remove %1 %2</source>
        <translation>%1 %2 제거</translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation>참조 속성은 NULL로 설정할 수 없습니다</translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation>&apos;%1&apos; 형식을 &apos;%2&apos; 형식의 참조 속성에 할당할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>PropertyTextWriteVisitor</name>
    <message>
        <source>cannot write the non-finite number %1 (at %2)</source>
        <translation>유한하지 않은 숫자 %1을(를) 쓸 수 없습니다(위치: %2)</translation>
    </message>
    <message>
        <source>cannot write a reference without a preset (at %1)</source>
        <translation>프리셋 없이는 참조를 쓸 수 없습니다(위치: %1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>property editor: type conflict in multi-selection&apos;</source>
        <translation>속성 편집기: 다중 선택에서 형식이 충돌합니다</translation>
    </message>
    <message>
        <source>cannot record an undoable change of a property that belongs to no project</source>
        <translation>어떤 프로젝트에도 속하지 않는 속성의 변경은 실행 취소 가능한 변경으로 기록할 수 없습니다</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation>&apos;%1&apos; 형식의 프리셋 컬렉션이 이미 있습니다</translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation>목록에 속성을 추가할 수 없습니다(예상 항목 태그 &apos;%1&apos;): 형식이 잘못되었습니다</translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation>목록(예상 항목 태그 &apos;%2&apos;)의 인덱스 %1에 있는 요소의 형식이 잘못되었습니다</translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation>정의되지 않은 속성 &apos;%1&apos;이(가) 요청되었습니다</translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation>요청한 속성 &apos;%1&apos;의 형식이 잘못되었습니다</translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation>속성 &apos;%1&apos;이(가) 구조체 &apos;%2&apos;에 이미 있습니다</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>객체가 필요합니다</translation>
    </message>
    <message>
        <source>expected a list</source>
        <translation>목록이 필요합니다</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>값이 필요합니다</translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation>잘못된 형식의 숫자 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>duplicate key &apos;%1&apos;</source>
        <translation>중복된 키 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>malformed boolean &apos;%1&apos;</source>
        <translation>잘못된 형식의 부울 값 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>negative id &apos;%1&apos; in int list</source>
        <translation>정수 목록의 음수 ID &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown preset type &apos;%1&apos;</source>
        <translation>알 수 없는 프리셋 형식 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation>&apos;%1&apos; 형식의 프리셋 컬렉션이 없습니다</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is empty</source>
        <translation>헤더 필드 &apos;%1&apos;이(가) 비어 있습니다</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is not a number</source>
        <translation>헤더 필드 &apos;%1&apos;이(가) 숫자가 아닙니다</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; is out of range</source>
        <translation>헤더 필드 &apos;%1&apos;이(가) 범위를 벗어났습니다</translation>
    </message>
    <message>
        <source>header field &apos;%1&apos; must be at least 1</source>
        <translation>헤더 필드 &apos;%1&apos;은(는) 1 이상이어야 합니다</translation>
    </message>
    <message>
        <source>project file error: %1 (at %2)</source>
        <translation>프로젝트 파일 오류: %1(위치: %2)</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>알 수 없는 키 &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>파일이 너무 큼</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>Update check failed</source>
        <translation>업데이트 확인 실패</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No XML)</source>
        <translation>업데이트 피드를 읽을 수 없습니다. (XML 아님)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (Not RSS)</source>
        <translation>업데이트 피드를 읽을 수 없습니다. (RSS 아님)</translation>
    </message>
    <message>
        <source>Can&apos;t read app cast feed. (No channel found)</source>
        <translation>업데이트 피드를 읽을 수 없습니다. (채널을 찾을 수 없음)</translation>
    </message>
    <message>
        <source>No new updates available</source>
        <translation>새 업데이트가 없습니다</translation>
    </message>
    <message>
        <source>There are no new updates available for %1</source>
        <translation>%1의 새 업데이트가 없습니다</translation>
    </message>
</context>
<context>
    <name>UpdaterDialog</name>
    <message>
        <source>A newer version of %1 is available!</source>
        <translation>%1의 새 버전이 있습니다!</translation>
    </message>
    <message>
        <source>%1 %2 is now available - you have %3. Would you like to download it now?</source>
        <translation>%1 %2을(를) 사용할 수 있습니다. 현재 버전은 %3입니다. 지금 다운로드하시겠습니까?</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>새 버전 사용 가능</translation>
    </message>
    <message>
        <source>A newer version of XXX is available!</source>
        <translation>XXX의 새 버전이 있습니다!</translation>
    </message>
    <message>
        <source>XXX 1.1.1 is now available - you have -. Would you like to download it now?</source>
        <translation>XXX 1.1.1을(를) 사용할 수 있습니다. 현재 버전은 -입니다. 지금 다운로드하시겠습니까?</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>릴리스 정보:</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>이 버전 건너뛰기</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>나중에 알림</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>업데이트 설치</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom:</source>
        <translation>확대/축소:</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation>1:1 보기</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>자동 확대/축소</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>맞추기</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>휠</translation>
    </message>
    <message>
        <source>continuous</source>
        <translation>연속</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space 키</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>드래그</translation>
    </message>
    <message>
        <source>pan view</source>
        <translation>보기 이동</translation>
    </message>
</context>
</TS>
