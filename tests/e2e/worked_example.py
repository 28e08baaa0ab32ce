#!/usr/bin/python3
"""End-to-end test of the real calculator in a real X server, driven as a user would.

Clicks the first field, types the worked example's twelve figures with Tab between them,
clicks the calculate button where it is shown, reads the four results back through AT-SPI,
keeps a screenshot (worked_example.png), then closes the window as its close box would and
expects exit code 0.

Usage: worked_example.py HARNVEL_BINARY ARTEFACT_DIR
"""

from pathlib import Path

import harness

# The fields in tab order, by their accessible names, with what the user types.
TYPED = [
    ("무기 공격력 최소", "45"),  # edt1
    ("무기 공격력 최대", "52"),  # edt2
    ("추가 피해 최소", "10"),  # edt4
    ("추가 피해 최대", "20"),  # edt5
    ("주력 스텟 수치", "2000"),  # edt3
    ("스킬 공격력 퍼센트", "250"),  # edt6
    ("극대화 확률 퍼센트", "30"),  # edt9
    ("극대화 피해 보너스 퍼센트", "150"),  # edt10
    ("스킬 피해 증가 퍼센트", "15"),  # edt7
    ("속성 피해 증가 퍼센트", "20"),  # edt8
    ("정예 추가 피해 퍼센트", "10"),  # edt11
    ("종족 피해 증가 퍼센트", "5"),  # edt12
]

# The result labels by their accessible descriptions, with the worked example's figures.
EXPECTED = {
    "최소 데미지 결과": "4383",  # lbl17
    "최대 데미지 결과": "5738",  # lbl18
    "평균 데미지 결과": "5060",  # lbl21
    "1회 공격시 기대 평균 데미지 결과": "7337",  # lbl29
}


def main(binary, artefacts):
    harnvel = harness.start_calculator(binary)
    try:
        _, frame = harness.calculator_window(harnvel)
        assert frame.name == harness.CAPTION, f"window caption {frame.name!r}"
        controls, by_name, by_description = harness.window_controls(frame)

        harness.click(by_name[TYPED[0][0]])
        for index, (name, figure) in enumerate(TYPED):
            if index:
                harness.xdotool("key", "Tab")
            harness.xdotool("type", "--delay", "20", figure)
            harness.wait_for_text(by_name[name], figure)

        harness.click(harness.calculate_button(controls))
        last = list(EXPECTED)[-1]
        harness.wait_for("the expected figure", lambda: by_description[last].name == EXPECTED[last])
        shown = {description: by_description[description].name for description in EXPECTED}
        harness.screenshot(Path(artefacts) / "worked_example.png")
        assert shown == EXPECTED, f"results {shown}"

        exit_code = harness.close_and_wait(harnvel)
        assert exit_code == 0, f"exit code {exit_code}"
        print("worked example: results", shown, "exit code", exit_code)
        return 0
    finally:
        harness.end_process(harnvel)


if __name__ == "__main__":
    harness.run(__file__, main)
