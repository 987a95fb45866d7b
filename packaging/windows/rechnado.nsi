; The Windows installer: Rechnado for the user who installs it, without administrator rights, into
; %LOCALAPPDATA%\Programs\<internal name>, with a Start-menu entry and an entry under "Apps".
; cpack (packaging/windows/package.cmake) runs makensis on this script twice. First with UNINSTALLER
; (the file to write) and UNFILES (the generated list that removes exactly the program's files): it
; makes the uninstaller alone, with version information of its own, and hands it out through
; !uninstfinalize. Then with SETUP: the setup, which installs that uninstaller as a file, with
; OUTFILE, LICENCE (UTF-8 text with BOM and CRLF), SIZE_KB, SIDE_PICTURES (the folder of the side
; pictures, one for each screen scale) and FILES (the generated list that installs the program's
; files). Both times: VERSION, DISPLAY_NAME, PRODUCT_NAME, INTERNAL_NAME, PUBLISHER, COPYRIGHT, ICON.
Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
; The same sources make the same setup: no file's time goes into it.
SetDateSave off

!include MUI2.nsh
!include LogicLib.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${INTERNAL_NAME}"

Name "${PRODUCT_NAME}"
; Every page of the setup and the uninstaller names Rechnado, not the tool that made them.
BrandingText "${DISPLAY_NAME} ${VERSION}"
InstallDir "$LOCALAPPDATA\Programs\${INTERNAL_NAME}"
; Installed again, Rechnado stays where it is, also where /D= once put it.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel user
ShowInstDetails hide
ShowUninstDetails hide

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductName" "${PRODUCT_NAME}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=1031 "InternalName" "${INTERNAL_NAME}"
!ifdef UNINSTALLER
    ; Windows shows these in the file's properties and in the Task Manager.
    VIAddVersionKey /LANG=1031 "FileDescription" "Deinstallation von ${PRODUCT_NAME}"
    VIAddVersionKey /LANG=1031 "OriginalFilename" "Uninstall.exe"
    ; This run's setup is thrown away; its uninstaller is the one that is written, this run's product.
    OutFile "${UNINSTALLER}.unused-setup.exe"
    !uninstfinalize 'cp "%1" "${UNINSTALLER}"'
!else
    VIAddVersionKey /LANG=1031 "FileDescription" "${PRODUCT_NAME} Setup"
    VIAddVersionKey /LANG=1031 "OriginalFilename" "${OUTFILE_NAME}"
    OutFile "${OUTFILE}"
!endif

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!ifdef UNINSTALLER
    !insertmacro MUI_UNPAGE_CONFIRM
    !insertmacro MUI_UNPAGE_INSTFILES
!else
    !define MUI_FINISHPAGE_RUN "$INSTDIR\rechnado.exe"
    ; The side picture of the welcome and the finish page: the one drawn for the screen's scale, set
    ; pixel for pixel (SidePicture below).
    !define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDE_PICTURES}\side-100.bmp"
    !define MUI_WELCOMEFINISHPAGE_BITMAP_STRETCH NoStretchNoCrop
    ; What this setup does: it installs for the user alone and replaces no system file.
    !define MUI_WELCOMEPAGE_TEXT "Dieser Assistent installiert ${PRODUCT_NAME} (Version ${VERSION}) nur für Sie, ohne Administratorrechte, in den Ordner „$INSTDIR“, und legt im Startmenü den Eintrag „${DISPLAY_NAME}“ an. Eine ältere Version wird dabei ersetzt.$\r$\n$\r$\nEntfernen können Sie ${DISPLAY_NAME} jederzeit in den Windows-Einstellungen unter „Apps“.$\r$\n$\r$\nKlicken Sie auf „Weiter“, um fortzufahren."
    !define MUI_PAGE_CUSTOMFUNCTION_PRE SidePicture
    !insertmacro MUI_PAGE_WELCOME
    !insertmacro MUI_PAGE_LICENSE "${LICENCE}"
    !insertmacro MUI_PAGE_INSTFILES
    !insertmacro MUI_PAGE_FINISH
!endif
!insertmacro MUI_LANGUAGE "German"

!ifndef UNINSTALLER
; The page is 109 dialog units wide: 164 pixels at 100 %, 218 at 125 %, 245 at 150 %, 327 at
; 200 %. The side picture drawn for that width replaces the one the pages load, before the first
; page loads it; the finish page loads the same. Below Windows 10's GetDpiForWindow, 100 %.
Function SidePicture
    System::Call 'user32::GetDpiForWindow(p $HWNDPARENT) i .r0'
    ${If} $0 >= 192
        File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${SIDE_PICTURES}\side-200.bmp"
    ${ElseIf} $0 >= 144
        File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${SIDE_PICTURES}\side-150.bmp"
    ${ElseIf} $0 >= 120
        File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${SIDE_PICTURES}\side-125.bmp"
    ${EndIf}
FunctionEnd
!endif

; A running program's files can be neither replaced nor removed; Windows refuses to open a running
; exe for writing, which tells that it runs. Until it is closed nothing is changed: the user may
; close it and retry, a silent run ends with exit code 2. Takes the folder on the stack.
!macro WAIT_CLOSED UN
Function ${UN}WaitClosed
    Exch $R0
    Push $R1
    retry:
    ${If} ${FileExists} "$R0\rechnado.exe"
        ClearErrors
        FileOpen $R1 "$R0\rechnado.exe" a
        ${If} ${Errors}
            MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${DISPLAY_NAME} läuft noch. Bitte beenden Sie ${DISPLAY_NAME} und klicken Sie dann auf „Wiederholen“." /SD IDCANCEL IDRETRY retry
            SetErrorLevel 2
            Quit
        ${EndIf}
        FileClose $R1
    ${EndIf}
    Pop $R1
    Pop $R0
FunctionEnd
!macroend

!ifndef UNINSTALLER
!insertmacro WAIT_CLOSED ""

; A folder given with /D= that holds anything but an earlier Rechnado is someone else's: nothing goes
; into it, since uninstalling would take its files along.
Function .onInit
    SetShellVarContext current
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
        Push $0
        Call WaitClosed
    ${EndIf}
    Push $INSTDIR
    Call WaitClosed
    ; Rechnado's own folder, the one it is installed in, or one with an earlier Rechnado in it.
    ${If} $INSTDIR == "$LOCALAPPDATA\Programs\${INTERNAL_NAME}"
    ${OrIf} $INSTDIR == $0
        Return
    ${EndIf}
    ${If} ${FileExists} "$INSTDIR\rechnado.exe"
    ${AndIf} ${FileExists} "$INSTDIR\Uninstall.exe"
        Return
    ${EndIf}
    FindFirst $1 $2 "$INSTDIR\*.*"
    ${DoWhile} $2 != ""
        ${If} $2 != "."
        ${AndIf} $2 != ".."
            FindClose $1
            MessageBox MB_OK|MB_ICONSTOP "Der Ordner „$INSTDIR“ ist nicht leer und enthält kein ${DISPLAY_NAME}. Bitte geben Sie einen neuen oder leeren Ordner an." /SD IDOK
            SetErrorLevel 2
            Quit
        ${EndIf}
        FindNext $1 $2
    ${Loop}
    FindClose $1
FunctionEnd

Section "${DISPLAY_NAME}"
    SetShellVarContext current
    ; An earlier installation, of this version or an older one, is removed by its own uninstaller,
    ; which knows the files it installed. Run in place (_?=), it waits until it is done; it cannot
    ; remove itself then, so that is done here.
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} ${FileExists} "$0\Uninstall.exe"
        ExecWait '"$0\Uninstall.exe" /S _?=$0' $1
        ${If} $1 != 0
            MessageBox MB_OK|MB_ICONSTOP "Das installierte ${DISPLAY_NAME} in „$0“ ließ sich nicht entfernen; vielleicht läuft es noch. Bitte beenden Sie ${DISPLAY_NAME} und starten Sie die Installation erneut." /SD IDOK
            SetErrorLevel 2
            Quit
        ${EndIf}
        Delete "$0\Uninstall.exe"
        RMDir "$0"
    ${EndIf}

    ; The program's folders, each set once, the program's own last: the uninstaller goes there too,
    ; and it is the shortcut's working folder.
    !include "${FILES}"
    File "/oname=Uninstall.exe" "${UNINSTALLER_EXE}"
    CreateShortcut "$SMPROGRAMS\${DISPLAY_NAME}.lnk" "$INSTDIR\rechnado.exe" "" "$INSTDIR\rechnado.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT_NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\rechnado.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd
!else
; The uninstaller alone: this run's setup only names it, so that makensis makes it.
Section
    WriteUninstaller "$INSTDIR\Uninstall.exe"
SectionEnd

!insertmacro WAIT_CLOSED "un."

Function un.onInit
    SetShellVarContext current
    Push $INSTDIR
    Call un.WaitClosed
FunctionEnd

; Exactly what the installer put there: its files, then its folders where they are empty, the
; shortcut and the key. Whatever else the user keeps in the folder stays, and the folder with it.
; The shortcut and the key belong to the installation they name: the uninstaller of a copy of the
; folder leaves them to it. Where no installation is registered, the shortcut can only be its own.
Section "Uninstall"
    SetShellVarContext current
    ; Once more: the program may have been started while the confirmation page was open.
    Push $INSTDIR
    Call un.WaitClosed
    !include "${UNFILES}"
    ; Started even in the moment between, it keeps its files: then the entry stays, and so do the
    ; shortcut and the uninstaller, to uninstall once it is closed.
    ${If} ${FileExists} "$INSTDIR\rechnado.exe"
        MessageBox MB_OK|MB_ICONSTOP "${DISPLAY_NAME} läuft noch und wurde nicht vollständig entfernt. Bitte beenden Sie ${DISPLAY_NAME} und deinstallieren Sie es dann erneut." /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
    ${OrIf} $0 == ""
        Delete "$SMPROGRAMS\${DISPLAY_NAME}.lnk"
        DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${EndIf}
SectionEnd
!endif
