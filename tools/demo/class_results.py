"""Results of a class on the demo classroom, made by real quizrun runs, for the class
report's screenshot. Each student sits a test of their own (a run with its own seed,
so the tasks drawn are known from a first run in a scratch copy) and answers each task
as well as their ability lets them: the task's right frame, or another one; a few tasks
are harder, one has a wrong frame that draws the students, and one student lets a
task's time run out. The first run also tells the frame each task's outline starts at
(the frame its Enter chose), which the seed fixes too. Usage: class_results.py QUIZRUN
FOLDER"""
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile

ROSTER = ["101", "102", "103", "104", "105", "106"]
NEWCOMERS = [("201", "Новиков Егор 9А"), ("202", "Орлова Вера 9А"), ("203", "Белов Ян 9А"),
             ("204", "Григорьева Ника 9А"), ("205", "Зайцев Роман 9А"), ("206", "Ёлкина Таня 9А"),
             ("207", "Максимов Лев 9А"), ("208", "Тихонова Зоя 9А")]
HARDER = {4: 0.35, 9: 0.3}  # task index: how much less often it is answered right
TRAP = 7                    # its students, when wrong, all take the same wrong frame


def task_records(library):
    """Frame count and right frame of each task, from the library's directory."""
    data = open(library, "rb").read()
    count = struct.unpack_from("<h", data, 2)[0]
    starts = struct.unpack_from("<%dI" % (count + 1), data, len(data) - 4 * (count + 1))
    return [struct.unpack_from("<hh", data, starts[k]) for k in range(count)]


def run(quizrun, folder, seed, script):
    path = os.path.join(folder, "script.txt")
    with open(path, "w", encoding="utf-8") as out:
        out.write(script)
    env = dict(os.environ, QUIZ_VIDEO="headless", QUIZ_SCRIPT=path, QUIZ_SEED=str(seed))
    subprocess.run([quizrun], cwd=folder, env=env, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=True)


def sign_in(number, name):
    keys = "type %s\nkey Enter\n" % number
    return keys + ("key Enter\n" if name is None else "type %s\nkey Enter\nkey Space\n" % name)


def tasks_drawn(quizrun, folder, seed, number, name, records):
    """The tasks a run with this seed puts to its first student, in order, each with
    the frame its outline starts at."""
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, "pc")
        shutil.copytree(folder, copy)
        results = os.path.join(copy, "quizer.res")
        if os.path.exists(results):
            os.remove(results)
        run(quizrun, copy, seed, sign_in(number, name) + "wait 2.5\nkey Enter\n" * 3 +
            "wait 1.5\nkey Esc\n")
        text = open(results, "rb").read().decode("cp866")
    drawn = []
    for cell in text.split("\r\n")[5].split("║")[1:4]:
        task, answer = cell.split("│")[:2]
        task = int(task)
        drawn.append((task, records[task][1] if answer == "Ok" else int(answer)))
    return drawn


def answer_keys(random_numbers, records, task, start, ability, late):
    frames, right = records[task]
    if late:
        return "wait 65\n"
    keys = "wait %d\n" % random_numbers.randint(4, 40)
    if random_numbers.random() < ability - HARDER.get(task, 0):
        choice = right
    elif task == TRAP:
        choice = (right + 1) % frames
    else:
        choice = (right + random_numbers.randint(1, frames - 1)) % frames
    return keys + "key Space\n" * ((choice - start) % frames) + "key Enter\n"


def main():
    quizrun, folder = sys.argv[1], sys.argv[2]
    records = task_records(os.path.join(folder, "quiz_lib.qzl"))
    random_numbers = random.Random(9)
    students = [(n, None) for n in ROSTER] + NEWCOMERS
    for seed, (number, name) in enumerate(students, start=1):
        ability = random_numbers.uniform(0.35, 1.0)
        script = sign_in(number, name)
        drawn = tasks_drawn(quizrun, folder, seed, number, name, records)
        for position, (task, start) in enumerate(drawn):
            late = number == "104" and position == 2
            script += answer_keys(random_numbers, records, task, start, ability, late)
        run(quizrun, folder, seed, script + "wait 1.5\nkey Esc\n")


if __name__ == "__main__":
    main()
