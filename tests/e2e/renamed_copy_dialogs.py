#!/usr/bin/python3
"""End-to-end test of both dialogs, with the calculator started from a renamed copy.

The copy is named MY.CALC.copy, so both dialogs must be titled "My" while the window keeps
its caption. An emptied first field gives the application error dialog with its full stop and
leaves the results as they were; a letter in the critical hit chance gives the plain message
dialog with the window behind it already showing the base stage's results. Each dialog is
kept as a screenshot and dismissed by a click on its button; closing the window then ends
the program with exit code 0.

Usage: renamed_copy_dialogs.py HARNVEL_BINARY ARTEFACT_DIR
"""

import shutil
from pathlib import Path

import harness

COPY_NAME = "MY.CALC.copy"
TITLE = "My"
CRIT_CHANCE_MESSAGE = "극대화 확률은 0 ~ 100 사이의 숫자만 허용합니다."


def main(binary, artefacts):
    import pyatspi

    copy = Path(artefacts) / COPY_NAME
    shutil.copy2(binary, copy)
    harnvel = harness.start_calculator(str(copy), LANG="C.UTF-8", LANGUAGE="")
    try:
        application, frame = harness.calculator_window(harnvel)
        assert frame.name == harness.CAPTION, f"window caption {frame.name!r}"
        controls, by_name, by_description = harness.window_controls(frame)
        calculate = harness.calculate_button(controls)
        results = ["최소 데미지 결과", "최대 데미지 결과", "평균 데미지 결과", "1회 공격시 기대 평균 데미지 결과"]

        # An empty first field: the application error dialog, results untouched.
        harness.click(by_name["무기 공격력 최소"])
        harness.xdotool("key", "BackSpace")
        harness.wait_for_text(by_name["무기 공격력 최소"], "")
        harness.click(calculate)
        title, texts, buttons = harness.dialog_content(harness.open_dialog(application))
        harness.screenshot(Path(artefacts) / "error_dialog.png")
        assert title == TITLE, f"error dialog title {title!r}"
        assert texts == ["'' is not a valid floating point value."], f"error dialog texts {texts}"
        assert [b.name for b in buttons] == ["OK"], f"error dialog buttons {[b.name for b in buttons]}"
        harness.click(buttons[0])
        harness.wait_for("the error dialog to close", lambda: not any(
            a.getRole() == pyatspi.ROLE_ALERT for a in harness.descendants(application)))
        assert [by_description[r].name for r in results] == ["0"] * 4, "results changed by a failed calculation"

        # A letter in the critical hit chance: the plain message dialog, with the window behind
        # it already showing the results of the base stage.
        for name, figure in [("무기 공격력 최소", "45"), ("무기 공격력 최대", "52"), ("주력 스텟 수치", "2000"),
                             ("스킬 공격력 퍼센트", "250"), ("극대화 확률 퍼센트", "x")]:
            harness.click(by_name[name])
            harness.xdotool("type", figure)
            harness.wait_for_text(by_name[name], figure)
        harness.click(calculate)
        title, texts, buttons = harness.dialog_content(harness.open_dialog(application))
        behind = [by_description[r].name for r in results]
        harness.screenshot(Path(artefacts) / "message_dialog.png")
        assert title == TITLE, f"message dialog title {title!r}"
        assert texts == [CRIT_CHANCE_MESSAGE], f"message dialog texts {texts}"
        assert [b.name for b in buttons] == ["OK"], f"message dialog buttons {[b.name for b in buttons]}"
        assert behind == ["2250", "2600", "2425", "0"], f"results behind the message {behind}"
        harness.click(buttons[0])

        exit_code = harness.close_and_wait(harnvel)
        assert exit_code == 0, f"exit code {exit_code}"
        print("dialogs under the title", TITLE, "checked; exit code", exit_code)
        return 0
    finally:
        harness.end_process(harnvel)
        copy.unlink(missing_ok=True)


if __name__ == "__main__":
    harness.run(__file__, main)
