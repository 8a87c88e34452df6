<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>정보: </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>앱 버전</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>기계 연결 안 됨</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>총 마킹 횟수</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>기계 연결됨</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>펌웨어 버전# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>총 마킹 횟수 = %1</translation>
    </message>
</context>
<context>
    <name>CanvasHost</name>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>시작 스위치 블록이 디자인에 추가되었습니다.</translation>
    </message>
</context>
<context>
    <name>CounterReadBack</name>
    <message>
        <source>The machine&apos;s counters arrived incomplete (%1 bytes): they were not taken. The design %2 keeps the counters it had, and they are read from the machine again before it is sent, so that no serial number is marked twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine&apos;s counters could not be read: it did not answer, or the link was lost. The design %1 stays on show, and its counters are read from the machine before it is sent again, so that no serial number is marked twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine&apos;s counter of %1 stands at %2, behind this design&apos;s %3: the machine may hold another design. Press Yes to keep this design&apos;s counters, or No to take the machine&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design was not sent: the machine is busy with another command. Please sync again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>DesignFileSession</name>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Design successfully saved</source>
        <translation>디자인이 저장되었습니다</translation>
    </message>
    <message>
        <source>The file name %1 cannot be used as a design name. The design is shown as &quot;%2&quot;; give it a name when you save it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name stored inside the design file is not a usable design name. The design is shown and saved as &quot;%1&quot;, the name of its file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name stored inside the design file, &quot;%1&quot;, differs from the file&apos;s name. The design is shown and saved as &quot;%2&quot;, the name of its file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some Problem in opening the Design %1. 
The current design stays open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design was opened, but:
%1</source>
        <translation>디자인을 열었지만 다음 문제가 있습니다:
%1</translation>
    </message>
    <message>
        <source>The Current Design needs to be Synced. Press Yes to Discard the changes and disconnect the machine or Press No to Sync the design with machine and then again disconnect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Current Design needs to be Saved. Press Yes to Discard the changes and disconnect the machine or Press No to Sync the design with machine and then again disconnect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Application Close</source>
        <translation>프로그램 종료 확인</translation>
    </message>
    <message>
        <source>Warnings in all: %1</source>
        <translation>전체 경고: %1</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <source>There is no design.</source>
        <translation>디자인이 없습니다.</translation>
    </message>
    <message>
        <source>The design name is not a usable file name.</source>
        <translation>디자인 이름을 파일 이름으로 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The design is too large to be opened again.</source>
        <translation>디자인이 너무 커서 다시 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The file is no design file the program can read.</source>
        <translation>이 파일은 프로그램이 읽을 수 있는 디자인 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Design could not be saved:
%1
%2</source>
        <translation>디자인을 저장할 수 없습니다:
%1
%2</translation>
    </message>
</context>
<context>
    <name>DesignOpening</name>
    <message>
        <source>Opening the design %1...</source>
        <translation>디자인 %1 여는 중...</translation>
    </message>
    <message>
        <source>Opening a design</source>
        <translation>디자인 열기</translation>
    </message>
    <message>
        <source>Reading the design %1...</source>
        <translation>디자인 %1 읽는 중...</translation>
    </message>
</context>
<context>
    <name>DesignReadBack</name>
    <message>
        <source>The design from the machine could not be read: %1</source>
        <translation>기계의 디자인을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The machine&apos;s design is named &quot;%1&quot;, which is not a plain file name. Nothing was read or written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design %1 from the machine is shown unsaved: a design of that name is already on this computer and was kept as it is.</source>
        <translation>기계의 디자인 %1은(는) 저장되지 않은 상태로 표시됩니다. 같은 이름의 디자인이 이 컴퓨터에 이미 있어 그대로 유지했습니다.</translation>
    </message>
    <message>
        <source>Some Blocks had problems. The problematic blocks are skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some Blocks had problems. The problematic blocks are skipped. Switch OFF the machine. Wait till the app disconnects from machine. Then restart the machine. When WIFI is connected, then Re-Connect the machine. Do not shut down the APP during this process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine names its design &quot;%1&quot;, which is not a plain file name. Nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some Problem in opening the Design. 
Opened a New Design Instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design %1 does not exist in this device, opened a new design instead.</source>
        <translation>디자인 %1이(가) 이 장치에 없어 대신 새 디자인을 열었습니다.</translation>
    </message>
    <message>
        <source>The marking log could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These blocks lie outside the marking window:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design was not read from the machine: the machine is busy with another command. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine did not name its design: it did not answer. The design on show stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignReplacer</name>
    <message>
        <source>The current design has changes that are not saved. Do you want to save them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Save New Design As...</source>
        <translation>새 디자인을 다른 이름으로 저장...</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>디자인을 기계로 보낼 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DesignStreamReader</name>
    <message>
        <source>There is no design to read into.</source>
        <translation>읽어 들일 디자인이 없습니다.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>기계에서 받은 디자인이 너무 짧아 길이가 들어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>기계에서 받은 디자인은 %1바이트라고 하지만 %2바이트가 도착했습니다.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>기계에서 받은 디자인이 너무 짧아 헤더가 들어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>기계에서 받은 디자인에 블록이 없습니다.</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>기계에서 받은 디자인이 %1개 블록을 담기에 너무 짧습니다.</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>기계에서 받은 디자인의 블록 %1이(가) 디자인 밖을 가리킵니다.</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>기계에서 받은 디자인이 손상되었습니다: 블록 %1, %2.</translation>
    </message>
</context>
<context>
    <name>DesignStreamWriter</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>텍스트에 글리프가 필요한 문자가 %1개 있습니다. 기계는 최대 255개를 받습니다.</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>글리프가 기계에 비해 너무 큽니다.</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>글꼴 &quot;%1&quot;이(가) 어떤 문자도 그리지 않습니다.</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>윤곽선에 숫자가 아닌 점이 있습니다.</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>윤곽선 점 (%1, %2)이(가) 기계가 받는 %3 단위를 벗어납니다.</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>글리프에 숫자가 아닌 점이 있습니다.</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>글리프 점 (%1, %2)이(가) 기계가 한 문자에 받는 크기를 벗어납니다.</translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation>블록 %1: %2</translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation>블록 %1: %2.</translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation>보낼 디자인이 없습니다.</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>시작 연도 %1이(가) 기계의 필드(0~255)에 맞지 않습니다.</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>디자인에 블록이 %1개 있습니다. 기계는 최대 %2개를 받습니다.</translation>
    </message>
    <message>
        <source>The design needs %1 bytes; the machine takes at most %2. Use fewer or simpler blocks.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignTransfer</name>
    <message>
        <source>Sending Design to Machine</source>
        <translation>디자인을 기계로 보내는 중</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>디자인의 한 조각을 기계로 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>디자인의 마지막 조각을 보내기 전에 기계가 디자인을 확인했습니다.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>기계가 디자인 요청을 계속 다시 보내라고 하여 중단했습니다.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Design Functions</source>
        <translation>디자인 기능</translation>
    </message>
    <message>
        <source>Manage Designs</source>
        <translation>디자인 관리</translation>
    </message>
    <message>
        <source>New 
Design</source>
        <translation>새
디자인</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>여러 개</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Previous design</source>
        <translation>이전 디자인</translation>
    </message>
    <message>
        <source>Next design</source>
        <translation>다음 디자인</translation>
    </message>
    <message>
        <source>Open &amp;&amp; Sync</source>
        <translation>열기 &amp;&amp; 동기화</translation>
    </message>
    <message>
        <source>There are no blocks in the design. Cannot open the design.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some Blocks are going out of marking window. Please open the design in Offline mode and correct the design.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is some unknown problem in the design. Please open the design in Offline mode and check for errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete the selected designs? 
 The Designs will be permanently deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>These designs could not be deleted:
%1</source>
        <translation>다음 디자인을 삭제할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Design As...</source>
        <translation>다른 이름으로 디자인 저장...</translation>
    </message>
    <message>
        <source>The design %1 could not be read.</source>
        <translation>디자인 %1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The design was not duplicated:
%1</source>
        <translation>디자인이 복제되지 않았습니다:
%1</translation>
    </message>
    <message>
        <source>Give new name for this design.</source>
        <translation>이 디자인의 새 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>The design was not renamed and keeps its file:
%1</source>
        <translation>디자인 이름이 바뀌지 않았으며 기존 파일을 유지합니다:
%1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>단일</translation>
    </message>
    <message>
        <source>too large to preview</source>
        <translation>미리 보기에는 너무 큼</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>디자인</translation>
    </message>
    <message>
        <source>The design cannot be sent to the machine.
%1
Please open the design in Offline mode and correct it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the design...</source>
        <translation>디자인을 읽는 중...</translation>
    </message>
    <message>
        <source>Duplicating the design %1...</source>
        <translation>디자인 %1을(를) 복제하는 중...</translation>
    </message>
    <message>
        <source>Renaming the design %1...</source>
        <translation>디자인 %1의 이름을 바꾸는 중...</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>로고 파일이 없습니다.</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>로고 파일을 열거나 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>로고 파일이 읽을 수 있는 도면이 아닙니다.</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>로고 파일에 그려진 것이 없습니다.</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>도면이 로고로 쓰기에 너무 큽니다.</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>로고가 일반 파일이 아닙니다(폴더, 장치 또는 파이프).</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>로고 파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>로고 파일이 %1 MB보다 큽니다.</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>로고 파일이 이진 DXF입니다. 텍스트 DXF만 읽습니다.</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>로고 파일에 NUL 바이트가 있습니다. 텍스트 DXF가 아닙니다.</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>로고 파일에 DXF 줄의 최대 길이보다 긴 줄이 있습니다.</translation>
    </message>
    <message>
        <source>The drawing is in a layout, not in model space.</source>
        <translation>도면이 모델 공간이 아닌 레이아웃에 있습니다.</translation>
    </message>
    <message>
        <source>The logo file holds encoded polylines (PE) that cannot be read.</source>
        <translation>로고 파일에 읽을 수 없는 인코딩된 꺾인 선(PE)이 있습니다.</translation>
    </message>
</context>
<context>
    <name>MachineConnector</name>
    <message>
        <source>Serial port %1 skipped: %2</source>
        <translation>직렬 포트 %1 건너뜀: %2</translation>
    </message>
</context>
<context>
    <name>MachineLink</name>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>기계와의 직렬 연결이 끊겼습니다: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>직렬 포트에 명령을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The machine did not answer within %1 s; the link to it is closed.</source>
        <translation>기계가 %1초 안에 응답하지 않았습니다. 기계와의 연결을 닫았습니다.</translation>
    </message>
    <message>
        <source>The machine stopped taking the bytes sent to it for %1 s; the link to it is closed.</source>
        <translation>기계가 %1초 동안 보낸 바이트를 받지 않았습니다. 기계와의 연결을 닫았습니다.</translation>
    </message>
</context>
<context>
    <name>MachineSession</name>
    <message>
        <source>The Current Design needs to be Synced. Do you want to Sync it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Unable to connect to the machine.</source>
        <translation>기계에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>기계 설정을 보내는 중 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>This Device is not the regular device for communication with the marking machine. You cannot save any changes from this device to the machine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Fault has been detected on Y Axis Driver. Stop using the machine and please consult service technician.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Fault has been detected on X Axis Driver. Stop using the machine and please consult service technician.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking in Progress. Wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine did not send its settings: it did not answer. This computer keeps the settings it had.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine&apos;s settings could not be asked for: the machine is busy with another command. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkingRun</name>
    <message>
        <source>the printer template could not be read</source>
        <translation>프린터 템플릿을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>the filled job could not be kept in the Settings folder</source>
        <translation>채운 작업을 설정 폴더에 보관할 수 없습니다</translation>
    </message>
    <message>
        <source>the barcode-printer block has no template or no texts to fill in</source>
        <translation>바코드 프린터 블록에 템플릿이나 채울 텍스트가 없습니다</translation>
    </message>
    <message>
        <source>the barcode-printer block names no printer</source>
        <translation>바코드 프린터 블록에 프린터가 지정되지 않았습니다</translation>
    </message>
    <message>
        <source>the printer location is not a printer port</source>
        <translation>프린터 위치가 프린터 포트가 아닙니다</translation>
    </message>
    <message>
        <source>the template names no text block of the design</source>
        <translation>템플릿이 디자인의 텍스트 블록을 지정하지 않습니다</translation>
    </message>
    <message>
        <source>the printer did not take the whole job</source>
        <translation>프린터가 작업 전체를 받지 않았습니다</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>오류 %1</translation>
    </message>
    <message>
        <source>The barcode label was not printed: %1. Marking goes on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine has sent no word for %1 seconds while marking. It may have stopped. You can wait on, or stop waiting and disconnect: the counters of this design are then read back from the machine before it is sent again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>Stop waiting and disconnect</source>
        <translation>대기 중지 및 연결 끊기</translation>
    </message>
    <message>
        <source>The machine has sent no word for a while as it marks. Stop waiting, disconnect and close? The counters of the design are read back from the machine before it is sent again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>You stopped waiting for the machine, and it was disconnected. Check the machine before marking again. The counters of %1 are read back from the machine before the design is sent again, so that no serial number is marked twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking stopped: the machine sent no word for %1 seconds while marking. The machine may have stepped its counters; they will be read before the next marking. Check the machine before marking again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking stopped: the machine sent no word for %1 seconds while marking. Check the machine before marking again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking stopped: the emergency stop of the machine was pressed. No counter was stepped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marking run completed, but the link to the machine was lost before its counters were read back. The counters of %1 are read back from the machine before the design is sent again, so that no serial number is marked twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking stopped: the link to the machine was lost while marking. The machine may have stepped its counters; they will be read before the next marking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking stopped: the link to the machine was lost while marking.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PLTFileList</name>
    <message>
        <source>Select File</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>목록에서 디자인 선택</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>PLT 파일 열기</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>PRN 파일 열기</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>벡터 파일 (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>인쇄 파일 (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>&quot;%1&quot; 파일은 PLT나 DXF 파일이 아니므로 추가하지 않았습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>&quot;%1&quot; 파일은 PRN 파일이 아니므로 추가하지 않았습니다.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>&quot;%1&quot; 파일을 %2에 복사할 수 없습니다: %3</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>전송 중에 기계와의 연결이 끊겼습니다.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>전송 중에 기계가 응답을 멈췄습니다.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>기계 설정이 불완전하게 도착하여(%1바이트) 적용하지 않았습니다.</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>디자인을 가져오는 중입니다.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>로그를 가져오는 중입니다.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>기계가 디자인의 한 조각에 제때 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The machine reports a marking window of %1 x %2 mm, in which nothing can be marked (its settings may have been erased). Its settings were not taken: this computer keeps the marking window of %3 x %4 mm. Open Machine Properties to send a marking window to the machine.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>it did not answer the firmware query</source>
        <translation>펌웨어 조회에 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>it is busy or access was denied (%1); another program may have it open, or this user is not in the dialout group</source>
        <translation>사용 중이거나 접근이 거부되었습니다 (%1). 다른 프로그램이 열어 두었거나 이 사용자가 dialout 그룹에 속하지 않을 수 있습니다</translation>
    </message>
    <message>
        <source>it is already open (%1)</source>
        <translation>이미 열려 있습니다 (%1)</translation>
    </message>
    <message>
        <source>there is no such device (%1)</source>
        <translation>해당 장치가 없습니다 (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>열 수 없습니다 (%1)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>모두 저장</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>모두 예(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>모두 아니요(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>기본값 복원</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>꺼짐</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>그리기 도구 모음</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>그리기</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>기계</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>텍스트 블록 추가</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>디자인 기능</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>데이터매트릭스 코드 추가</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>Quendaric 정보</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>블록 지우기</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>디자인 시뮬레이션</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>QR 코드 추가</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>디자인 마킹</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>조그</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>장치 연결</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>와이파이 검색</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>바코드 프린터 블록 삽입</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>디자인 캔버스</translation>
    </message>
</context>
<context>
    <name>SendCycle</name>
    <message>
        <source>The design was not sent: the machine is not connected.</source>
        <translation>디자인을 보내지 않았습니다: 기계가 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Current Design has a barcode block. The barcode block has a counter. A counter will not work in standalone working. You are required to keep this device continously connected to the machine and use marking command from screen for counter to work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine. Some Blocks are going out of marking window. Please correct that and sync again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new design could not be synced to the machine. Do you want to discard this new design and read the design from the machine?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine.</source>
        <translation>디자인을 기계와 동기화할 수 없습니다.</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine. There is some unknown problem with the design.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design was not sent: the machine is marking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design was not sent: the machine is busy with another command. Please sync again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is some unknown problem in the design. Please open the design in Offline mode and check for errors.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidePanelHost</name>
    <message>
        <source>Do you really want to delete the block?</source>
        <translation>이 블록을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>TypedDesignName</name>
    <message>
        <source>&quot;Untitled&quot; is the name of new designs. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A design name cannot hold / \ : * ? &quot; &lt; &gt; | or control characters, start with a dot, or be a device name such as CON or COM1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WifiModuleChannel</name>
    <message>
        <source>The Wi-Fi module could not be reached.</source>
        <translation>와이파이 모듈에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>와이파이 모듈에 요청을 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>와이파이 모듈이 제때 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>와이파이 모듈의 응답이 너무 깁니다.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>와이파이 모듈의 응답을 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>WifiModulePage</name>
    <message>
        <source>Give Wifi SSID</source>
        <translation>와이파이 SSID 입력</translation>
    </message>
    <message>
        <source>SSID not more than 32 characters</source>
        <translation>SSID는 32자 이하여야 합니다</translation>
    </message>
    <message>
        <source>Give Wifi Password</source>
        <translation>와이파이 비밀번호 입력</translation>
    </message>
    <message>
        <source>Password should be more than 8 characters</source>
        <translation>비밀번호는 8자를 넘어야 합니다</translation>
    </message>
    <message>
        <source>Password not more than 32 characters</source>
        <translation>비밀번호는 32자 이하여야 합니다</translation>
    </message>
    <message>
        <source>Are you sure you want to save a new SSID and Password to the machine?</source>
        <translation>기계에 새 SSID와 비밀번호를 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>와이파이 초기화</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the SSID and Password to the factory default values?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to change the Wifi Channel of the machine?</source>
        <translation>기계의 와이파이 채널을 변경하시겠습니까?</translation>
    </message>
    <message>
        <source>Give new Main Port number of machine communication</source>
        <translation>기계 통신용 새 주 포트 번호를 입력하십시오</translation>
    </message>
    <message>
        <source>Give new Internal Port number of machine communication</source>
        <translation>기계 통신용 새 내부 포트 번호를 입력하십시오</translation>
    </message>
    <message>
        <source>Failed to transfer details.</source>
        <translation>세부 정보를 전송하지 못했습니다.</translation>
    </message>
    <message>
        <source>Transferred Successfully. Restart the machine to reflect changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi module is still taking the last change.</source>
        <translation>Wi-Fi 모듈이 아직 마지막 변경 사항을 받고 있습니다.</translation>
    </message>
</context>
<context>
    <name>accessiblenaming</name>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>addhpglcmd</name>
    <message>
        <source>The logo %1 was not added: only PLT and DXF files can be used.</source>
        <translation>로고 %1을(를) 추가하지 않았습니다. PLT와 DXF 파일만 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>The logo %1 was not added. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>barcodeprinterDialog</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Select PRN File</source>
        <translation>PRN 파일 선택</translation>
    </message>
    <message>
        <source>This is the PRN File selected</source>
        <translation>선택한 PRN 파일입니다</translation>
    </message>
    <message>
        <source>Printer Location Text:</source>
        <translation>프린터 위치 텍스트:</translation>
    </message>
    <message>
        <source>Give the location of the barcode printer</source>
        <translation>바코드 프린터의 위치를 입력하십시오</translation>
    </message>
    <message>
        <source>LPT1</source>
        <translation>LPT1</translation>
    </message>
    <message>
        <source>Contents of the PRN File.</source>
        <translation>PRN 파일의 내용.</translation>
    </message>
    <message>
        <source>These are the contents of the PRN File. Select the matter to replace with block text</source>
        <translation>PRN 파일의 내용입니다. 블록 텍스트로 바꿀 부분을 선택하십시오</translation>
    </message>
    <message>
        <source>Barcode Printer Replacement settings</source>
        <translation>바코드 프린터 치환 설정</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>템플릿 텍스트</translation>
    </message>
    <message>
        <source>Text block</source>
        <translation>텍스트 블록</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>항목 추가</translation>
    </message>
    <message>
        <source>Add the selected matter from PRN File as an entry to settings.</source>
        <translation>PRN 파일에서 선택한 내용을 설정에 항목으로 추가합니다.</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>항목 제거</translation>
    </message>
    <message>
        <source>Remove the entry from the settings</source>
        <translation>설정에서 항목을 제거합니다</translation>
    </message>
    <message>
        <source>Select PRN File from the List</source>
        <translation>목록에서 PRN 파일 선택</translation>
    </message>
    <message>
        <source>Select a piece of the PRN file&apos;s text first.</source>
        <translation>먼저 PRN 파일 텍스트의 일부를 선택하십시오.</translation>
    </message>
    <message>
        <source>The text cannot be an entry: it holds &quot;:&quot; or &quot;;&quot;, which separate the entries in the settings. Select a piece without them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text cannot be an entry: it spans more than one line. Select a piece within one line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text cannot be an entry: that part of the PRN file is not UTF-8 text, so the text would never be found in it when printing.</source>
        <translation>이 텍스트는 항목이 될 수 없습니다: PRN 파일의 해당 부분이 UTF-8 텍스트가 아니므로 인쇄할 때 텍스트를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>PRN File</source>
        <translation>PRN 파일</translation>
    </message>
    <message>
        <source>Template Texts and Blocks</source>
        <translation>템플릿 텍스트와 블록</translation>
    </message>
    <message>
        <source>Selected Template Text</source>
        <translation>선택한 템플릿 텍스트</translation>
    </message>
    <message>
        <source>The PRN file %1 cannot be read: %2</source>
        <translation>PRN 파일 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>changehpglcmd</name>
    <message>
        <source>Only PLT and DXF files can be used.</source>
        <translation>PLT와 DXF 파일만 쓸 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>custombox</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>텍스트 레이블</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>버튼</translation>
    </message>
</context>
<context>
    <name>designeditor</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>목록에서 PLT 파일 선택</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>텍스트 블록을 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>디자인에는 바코드 프린터를 하나만 둘 수 있습니다. 이 디자인에는 이미 있습니다.</translation>
    </message>
    <message>
        <source>The logo is unchanged: %1 cannot be used. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>logoprop</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>각도:</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>X Co-ord.:</source>
        <translation>X 좌표:</translation>
    </message>
    <message>
        <source>Y Co-ord.:</source>
        <translation>Y 좌표:</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>사용자 지정 크기:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>종횡비:</translation>
    </message>
    <message>
        <source>LOGO Height:</source>
        <translation>로고 높이:</translation>
    </message>
    <message>
        <source>LOGO Width:</source>
        <translation>로고 너비:</translation>
    </message>
    <message>
        <source>Select PLT File from the List</source>
        <translation>목록에서 PLT 파일 선택</translation>
    </message>
</context>
<context>
    <name>machprop</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>기계 연결 안 됨</translation>
    </message>
    <message>
        <source>Marking Speed</source>
        <translation>마킹 속도</translation>
    </message>
    <message>
        <source> / 10</source>
        <translation> / 10</translation>
    </message>
    <message>
        <source>Repeat every marking</source>
        <translation>매 마킹 반복</translation>
    </message>
    <message>
        <source> times</source>
        <translation> 회</translation>
    </message>
    <message>
        <source>Distance between dots</source>
        <translation>점 사이 거리</translation>
    </message>
    <message>
        <source>Read Design on conn.</source>
        <translation>연결 시 디자인 읽기</translation>
    </message>
    <message>
        <source>Units to be Inches</source>
        <translation>단위를 인치로</translation>
    </message>
    <message>
        <source>Use phone language</source>
        <translation>휴대폰 언어 사용</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>언어 선택</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>헝가리어</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>스웨덴어</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>체코어</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>폴란드어</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>네덜란드어</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>베트남어</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>포르투갈어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>힌디어</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>중국어(간체)</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>중국어(번체)</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>노르웨이어</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>슬로베니아어</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>자바어</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>터키어</translation>
    </message>
    <message>
        <source>Lock Mobile with Machine</source>
        <translation>모바일을 기계와 잠금</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Show the Advanced Settings</source>
        <translation>고급 설정 표시</translation>
    </message>
    <message>
        <source>Set Default Values</source>
        <translation>기본값 설정</translation>
    </message>
    <message>
        <source>Comm.Type</source>
        <translation>통신 유형</translation>
    </message>
    <message>
        <source>Wifi </source>
        <translation>와이파이 </translation>
    </message>
    <message>
        <source>USB Cable</source>
        <translation>USB 케이블</translation>
    </message>
    <message>
        <source>Main Port No.</source>
        <translation>주 포트 번호</translation>
    </message>
    <message>
        <source>Internal Port No.</source>
        <translation>내부 포트 번호</translation>
    </message>
    <message>
        <source>Wifi Name or SSID</source>
        <translation>와이파이 이름 또는 SSID</translation>
    </message>
    <message>
        <source>Wifi Password</source>
        <translation>와이파이 비밀번호</translation>
    </message>
    <message>
        <source>Wifi Channel</source>
        <translation>와이파이 채널</translation>
    </message>
    <message>
        <source>Change Wifi</source>
        <translation>와이파이 변경</translation>
    </message>
    <message>
        <source>Save Wifi</source>
        <translation>와이파이 저장</translation>
    </message>
    <message>
        <source>Change Main Port</source>
        <translation>주 포트 변경</translation>
    </message>
    <message>
        <source>Change Internal Port</source>
        <translation>내부 포트 변경</translation>
    </message>
    <message>
        <source>Change Wifi Channel</source>
        <translation>와이파이 채널 변경</translation>
    </message>
    <message>
        <source>Stylus Delay</source>
        <translation>스타일러스 지연</translation>
    </message>
    <message>
        <source>Dotted Stylus Type</source>
        <translation>점 스타일러스 유형</translation>
    </message>
    <message>
        <source>Home before marking</source>
        <translation>마킹 전 원점 복귀</translation>
    </message>
    <message>
        <source>Home after marking</source>
        <translation>마킹 후 원점 복귀</translation>
    </message>
    <message>
        <source>Motors energised</source>
        <translation>모터 전원 켜짐</translation>
    </message>
    <message>
        <source>Screen Resolution</source>
        <translation>화면 해상도</translation>
    </message>
    <message>
        <source>Edit the locked properties</source>
        <translation>잠긴 속성 편집</translation>
    </message>
    <message>
        <source>Password to Unlock</source>
        <translation>잠금 해제 비밀번호</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>X Axis Max.</source>
        <translation>X축 최대</translation>
    </message>
    <message>
        <source>Y Axis Max.</source>
        <translation>Y축 최대</translation>
    </message>
    <message>
        <source>X Steps/rev.</source>
        <translation>X 스텝/회전</translation>
    </message>
    <message>
        <source>Y Steps/rev.</source>
        <translation>Y 스텝/회전</translation>
    </message>
    <message>
        <source>X Red. Ratio</source>
        <translation>X 감속비</translation>
    </message>
    <message>
        <source>Y Red. Ratio</source>
        <translation>Y 감속비</translation>
    </message>
    <message>
        <source>X Dist./rev.</source>
        <translation>X 거리/회전</translation>
    </message>
    <message>
        <source>Y Dist./rev.</source>
        <translation>Y 거리/회전</translation>
    </message>
    <message>
        <source>Reset the machine settings
 to values set in factory</source>
        <translation>기계 설정을
 공장 기본값으로 초기화</translation>
    </message>
    <message>
        <source>Marking Text</source>
        <translation>마킹 텍스트</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>글꼴 선택</translation>
    </message>
    <message>
        <source>Barcode / Font Height</source>
        <translation>바코드 / 글꼴 높이</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>문자 간격</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>너비 배율</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>원 지름</translation>
    </message>
    <message>
        <source>Machine is Online</source>
        <translation>기계 온라인</translation>
    </message>
    <message>
        <source>Machine is Offline</source>
        <translation>기계 오프라인</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>와이파이 초기화</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>글꼴 높이</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> 인치</translation>
    </message>
    <message>
        <source>%1 could not be written. The change holds until the program ends, but it is not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Please Restart the application for changes to happen.</source>
        <translation>변경 사항을 적용하려면 프로그램을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Give the Password</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot open the Advanced Mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give New Password</source>
        <translation>새 비밀번호 입력</translation>
    </message>
    <message>
        <source>Empty String</source>
        <translation>빈 문자열</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message>
        <source>Passwords Do Not Match</source>
        <translation>비밀번호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>Password Successfully Set</source>
        <translation>비밀번호가 설정되었습니다</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot edit the Advance Properties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to proceed with the locking of this Mobile with the marking machine?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new Password for Unlocking the Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>비밀번호는 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>The password must not be longer than %1 characters.</source>
        <translation>비밀번호는 %1자를 넘을 수 없습니다.</translation>
    </message>
    <message>
        <source>The password may only hold Latin letters, digits and signs.</source>
        <translation>비밀번호에는 라틴 문자, 숫자, 기호만 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Confirm the Password again</source>
        <translation>비밀번호를 다시 확인하십시오</translation>
    </message>
    <message>
        <source>The Passwords dont match</source>
        <translation>비밀번호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>There is some problem in getting the Unique ID of this mobile. Please Update the Application or Contact the Manufacturer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Device and the Machine are now locked to each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the Password for Unlocking the Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>잘못된 비밀번호</translation>
    </message>
    <message>
        <source>Machine lock removed. Now the machine is not locked with any mobile or tablet or any other device. This is a DANGEROUS STATE. You are advised to lock your current device with the machine.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Brivolte cannot start: %1</source>
        <translation>Brivolte를 시작할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>통신 켜짐</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>통신 없음</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>새 디자인</translation>
    </message>
</context>
<context>
    <name>panelsupport</name>
    <message>
        <source> inch</source>
        <translation> 인치</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
</context>
<context>
    <name>pointprop</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>X Co-ord.</source>
        <translation>X 좌표</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Y Co-ord.</source>
        <translation>Y 좌표</translation>
    </message>
</context>
<context>
    <name>progressbar</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>텍스트 레이블</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Quendaric 도움말</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>동영상 보기</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>PDF 설명서 보기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>동영상</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Quendaric 입력</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>텍스트 레이블</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>rapidjog</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties for the previous block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;블록 순서에 따라 이전 블록의 속성을 보려면 클릭하십시오.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties of the next block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;블록 순서에 따라 다음 블록의 속성을 보려면 클릭하십시오.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the X Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;선택한 블록의 X 좌표를 설정합니다. 값을 바꾸면 스타일러스가 움직입니다. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the Y Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;선택한 블록의 Y 좌표를 설정합니다. 값을 바꾸면 스타일러스가 움직입니다. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Boundry</source>
        <translation>경계 따라 이동</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the machine to trace the boundry of the selected block.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;기계가 선택한 블록의 경계를 따라 움직이게 하려면 클릭하십시오.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus  by single step in the negative Y direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;스타일러스를 Y 음의 방향으로 한 스텝 움직이려면 클릭하십시오. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus by single step in the negative X direction.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;스타일러스를 X 음의 방향으로 한 스텝 움직이려면 클릭하십시오.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive X direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;스타일러스를 X 양의 방향으로 한 스텝 움직이려면 여기를 클릭하십시오. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive Y direction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;스타일러스를 Y 양의 방향으로 한 스텝 움직이려면 여기를 클릭하십시오&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>증분</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;This sets the single step for moving the stylus using the buttons. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;버튼으로 스타일러스를 움직일 때의 한 스텝 크기를 설정합니다. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0.1 mm</source>
        <translation>0.1 mm</translation>
    </message>
    <message>
        <source>1 mm</source>
        <translation>1 mm</translation>
    </message>
    <message>
        <source>10 mm</source>
        <translation>10 mm</translation>
    </message>
    <message>
        <source>Plus X</source>
        <translation>X 더하기</translation>
    </message>
    <message>
        <source>Minus X</source>
        <translation>X 빼기</translation>
    </message>
    <message>
        <source>Plus Y</source>
        <translation>Y 더하기</translation>
    </message>
    <message>
        <source>Minus Y</source>
        <translation>Y 빼기</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> 인치</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>The head stops at the end of its travel: X %1%3, Y %2%3.</source>
        <translation>헤드가 이동 범위 끝에서 멈춥니다: X %1%3, Y %2%3.</translation>
    </message>
    <message>
        <source>The block reaches beyond the travel: the head traces only the part within it.</source>
        <translation>블록이 이동 범위를 벗어납니다: 헤드는 범위 안의 부분만 따라갑니다.</translation>
    </message>
</context>
<context>
    <name>showmachprop</name>
    <message>
        <source>Machine Properties</source>
        <translation>기계 속성</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Marking in Progress. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>기계 설정을 보내는 중 문제가 발생했습니다.</translation>
    </message>
</context>
<context>
    <name>textprop</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Marking Code</source>
        <translation>마킹 코드</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>글꼴 선택</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>글꼴 높이</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>각도</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>원 지름</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>고정점</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation>시작점</translation>
    </message>
    <message>
        <source>Circle Centre</source>
        <translation>원 중심</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Outside Circle</source>
        <translation>원 바깥쪽</translation>
    </message>
    <message>
        <source>Inside Circle</source>
        <translation>원 안쪽</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>너비 배율</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>문자 간격</translation>
    </message>
    <message>
        <source>Add Selected Code</source>
        <translation>선택한 코드 추가</translation>
    </message>
    <message>
        <source>Max Digits for Codes</source>
        <translation>코드의 최대 자릿수</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>카운터 추가</translation>
    </message>
    <message>
        <source>Choose Size</source>
        <translation>크기 선택</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>21 x 21 (Version 1)</source>
        <translation>21 x 21 (버전 1)</translation>
    </message>
    <message>
        <source>25 x 25 (Version 2)</source>
        <translation>25 x 25 (버전 2)</translation>
    </message>
    <message>
        <source>29 x 29 (Version 3)</source>
        <translation>29 x 29 (버전 3)</translation>
    </message>
    <message>
        <source>33 x 33 (Version 4)</source>
        <translation>33 x 33 (버전 4)</translation>
    </message>
    <message>
        <source>37 x 37 (Version 5)</source>
        <translation>37 x 37 (버전 5)</translation>
    </message>
    <message>
        <source>41 x 41 (Version 6)</source>
        <translation>41 x 41 (버전 6)</translation>
    </message>
    <message>
        <source>45 x 45 (Version 7)</source>
        <translation>45 x 45 (버전 7)</translation>
    </message>
    <message>
        <source>49 x 49 (Version 8)</source>
        <translation>49 x 49 (버전 8)</translation>
    </message>
    <message>
        <source>53 x 53 (Version 9)</source>
        <translation>53 x 53 (버전 9)</translation>
    </message>
    <message>
        <source>57 x 57 (Version 10)</source>
        <translation>57 x 57 (버전 10)</translation>
    </message>
    <message>
        <source>61 x 61 (Version 11)</source>
        <translation>61 x 61 (버전 11)</translation>
    </message>
    <message>
        <source>65 x 65 (Version 12)</source>
        <translation>65 x 65 (버전 12)</translation>
    </message>
    <message>
        <source>69 x 69 (Version 13)</source>
        <translation>69 x 69 (버전 13)</translation>
    </message>
    <message>
        <source>73 x 73 (Version 14)</source>
        <translation>73 x 73 (버전 14)</translation>
    </message>
    <message>
        <source>77 x 77 (Version 15)</source>
        <translation>77 x 77 (버전 15)</translation>
    </message>
    <message>
        <source>81 x 81 (Version 16)</source>
        <translation>81 x 81 (버전 16)</translation>
    </message>
    <message>
        <source>85 x 85 (Version 17)</source>
        <translation>85 x 85 (버전 17)</translation>
    </message>
    <message>
        <source>89 x 89 (Version 18)</source>
        <translation>89 x 89 (버전 18)</translation>
    </message>
    <message>
        <source>93 x 93 (Version 19)</source>
        <translation>93 x 93 (버전 19)</translation>
    </message>
    <message>
        <source>97 x 97 (Version 20)</source>
        <translation>97 x 97 (버전 20)</translation>
    </message>
    <message>
        <source>101 x 101 (Version 21)</source>
        <translation>101 x 101 (버전 21)</translation>
    </message>
    <message>
        <source>105 x 105 (Version 22)</source>
        <translation>105 x 105 (버전 22)</translation>
    </message>
    <message>
        <source>109 x 109 (Version 23)</source>
        <translation>109 x 109 (버전 23)</translation>
    </message>
    <message>
        <source>113 x 113 (Version 24)</source>
        <translation>113 x 113 (버전 24)</translation>
    </message>
    <message>
        <source>117 x 117 (Version 25)</source>
        <translation>117 x 117 (버전 25)</translation>
    </message>
    <message>
        <source>121 x 121 (Version 26)</source>
        <translation>121 x 121 (버전 26)</translation>
    </message>
    <message>
        <source>125 x 125 (Version 27)</source>
        <translation>125 x 125 (버전 27)</translation>
    </message>
    <message>
        <source>129 x 129 (Version 28)</source>
        <translation>129 x 129 (버전 28)</translation>
    </message>
    <message>
        <source>133 x 133 (Version 29)</source>
        <translation>133 x 133 (버전 29)</translation>
    </message>
    <message>
        <source>137 x 137 (Version 30)</source>
        <translation>137 x 137 (버전 30)</translation>
    </message>
    <message>
        <source>141 x 141 (Version 31)</source>
        <translation>141 x 141 (버전 31)</translation>
    </message>
    <message>
        <source>145 x 145 (Version 32)</source>
        <translation>145 x 145 (버전 32)</translation>
    </message>
    <message>
        <source>149 x 149 (Version 33)</source>
        <translation>149 x 149 (버전 33)</translation>
    </message>
    <message>
        <source>153 x 153 (Version 34)</source>
        <translation>153 x 153 (버전 34)</translation>
    </message>
    <message>
        <source>157 x 157 (Version 35)</source>
        <translation>157 x 157 (버전 35)</translation>
    </message>
    <message>
        <source>161 x 161 (Version 36)</source>
        <translation>161 x 161 (버전 36)</translation>
    </message>
    <message>
        <source>165 x 165 (Version 37)</source>
        <translation>165 x 165 (버전 37)</translation>
    </message>
    <message>
        <source>169 x 169 (Version 38)</source>
        <translation>169 x 169 (버전 38)</translation>
    </message>
    <message>
        <source>173 x 173 (Version 39)</source>
        <translation>173 x 173 (버전 39)</translation>
    </message>
    <message>
        <source>177 x 177 (Version 40)</source>
        <translation>177 x 177 (버전 40)</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>오류 정정</translation>
    </message>
    <message>
        <source>~20% (Level L)</source>
        <translation>~20% (레벨 L)</translation>
    </message>
    <message>
        <source>~37% (Level M)</source>
        <translation>~37% (레벨 M)</translation>
    </message>
    <message>
        <source>~55% (Level Q)</source>
        <translation>~55% (레벨 Q)</translation>
    </message>
    <message>
        <source>~65% (Level H)</source>
        <translation>~65% (레벨 H)</translation>
    </message>
    <message>
        <source>Square Barcode</source>
        <translation>정사각형 바코드</translation>
    </message>
    <message>
        <source>Adjust Dot Spacing</source>
        <translation>점 간격 조정</translation>
    </message>
    <message>
        <source>Bar Code Height</source>
        <translation>바코드 높이</translation>
    </message>
    <message>
        <source>Dot Spacing</source>
        <translation>점 간격</translation>
    </message>
    <message>
        <source>Add Spl. Char</source>
        <translation>특수 문자 추가</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>자릿수</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>증분</translation>
    </message>
    <message>
        <source>Counter Value</source>
        <translation>카운터 값</translation>
    </message>
    <message>
        <source>Reset Type</source>
        <translation>초기화 유형</translation>
    </message>
    <message>
        <source>None or Digit Based</source>
        <translation>없음 또는 자릿수 기준</translation>
    </message>
    <message>
        <source>Stop Value reached</source>
        <translation>정지 값에 도달했습니다</translation>
    </message>
    <message>
        <source>Daily Time wise</source>
        <translation>매일 시간별</translation>
    </message>
    <message>
        <source>Daily Shift wise</source>
        <translation>매일 교대별</translation>
    </message>
    <message>
        <source>Stop Value</source>
        <translation>정지 값</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>초기화 값</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>초기화 시간</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> 인치</translation>
    </message>
    <message>
        <source>The font %1 could not be read: the text cannot be changed.</source>
        <translation>글꼴 %1을(를) 읽을 수 없습니다: 텍스트를 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>The font %1 cannot draw these characters: %2</source>
        <translation>글꼴 %1은(는) 다음 문자를 그릴 수 없습니다: %2</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X 위치</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y 위치</translation>
    </message>
    <message>
        <source>Code to Add</source>
        <translation>추가할 코드</translation>
    </message>
    <message>
        <source>Special Character Code</source>
        <translation>특수 문자 코드</translation>
    </message>
</context>
</TS>
