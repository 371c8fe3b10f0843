; Kelvora's installer for Windows: per user, without administrator rights (the school PC),
; into the user's own programs folder, with a Start-menu entry and an uninstaller. /S installs
; and uninstalls silently.
;
; makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DDATEIEN=dateien.nsh -DIKONE=kelvora.ico
;          -DGROESSE=<KiB> -DAUSGABE=Kelvora-Setup-1.0.0.exe kelvora.nsi
; dateien.nsh (from scripts/windows/build.sh) holds the macros KELVORA_DATEIEN and
; KELVORA_ENTFERNEN with the files of the portable folder.
; A 64-bit installer for the 64-bit program: it runs wherever the program does.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"
!include "${DATEIEN}"

!define UNINSTALL_SCHLUESSEL "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelvora"
!define ENTFERNER "Kelvora entfernen.exe"

Name "Kelvora"
Caption "Kelvora ${VERSION} installieren"
UninstallCaption "Kelvora entfernen"
OutFile "${AUSGABE}"
InstallDir "$LOCALAPPDATA\Programs\Kelvora"
InstallDirRegKey HKCU "Software\Kelvora" "Ordner"
BrandingText "Kelvora ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "Kelvora"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "FileDescription" "Kelvora ${VERSION} installieren"
VIAddVersionKey /LANG=1031 "CompanyName" "Kelvora"
VIAddVersionKey /LANG=1031 "LegalCopyright" "© 2026 The Kelvora developers, GPL-3.0-or-later"

!define MUI_ICON "${IKONE}"
!define MUI_UNICON "${IKONE}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\kelvora.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Kelvora jetzt starten"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Section "Kelvora"
  SetShellVarContext current
  !insertmacro KELVORA_DATEIEN
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\${ENTFERNER}"
  CreateShortCut "$SMPROGRAMS\Kelvora.lnk" "$INSTDIR\kelvora.exe" "" "$INSTDIR\kelvora.exe" 0 \
    SW_SHOWNORMAL "" "Parabeln und quadratische Gleichungen üben"
  WriteRegStr HKCU "Software\Kelvora" "Ordner" "$INSTDIR"
  ; The entry under the installed apps, for the user's own account.
  WriteRegStr HKCU "${UNINSTALL_SCHLUESSEL}" "DisplayName" "Kelvora"
  WriteRegStr HKCU "${UNINSTALL_SCHLUESSEL}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_SCHLUESSEL}" "DisplayIcon" "$INSTDIR\kelvora.exe"
  WriteRegStr HKCU "${UNINSTALL_SCHLUESSEL}" "Publisher" "Kelvora"
  WriteRegStr HKCU "${UNINSTALL_SCHLUESSEL}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_SCHLUESSEL}" "UninstallString" '"$INSTDIR\${ENTFERNER}"'
  WriteRegStr HKCU "${UNINSTALL_SCHLUESSEL}" "QuietUninstallString" '"$INSTDIR\${ENTFERNER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_SCHLUESSEL}" "EstimatedSize" ${GROESSE}
  WriteRegDWORD HKCU "${UNINSTALL_SCHLUESSEL}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_SCHLUESSEL}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes: a folder the user chose keeps anything else in it.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Kelvora.lnk"
  !insertmacro KELVORA_ENTFERNEN
  Delete "$INSTDIR\${ENTFERNER}"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_SCHLUESSEL}"
  DeleteRegKey HKCU "Software\Kelvora"
SectionEnd
